#pragma once
// Resource paths: every file the game reads goes through here, by a path
// relative to the assets folder ("Config/AchievementDataConfig" + ".json").
//
// A path that is absolute, has a ".." component or would otherwise leave the
// root is refused with an error line naming it, so data (a template, a table,
// a remote config) can never make the game read outside its assets.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tenfold {
namespace Resources {

void SetRoot(std::filesystem::path assetsDir);
const std::filesystem::path& Root();

// root/resPath+ext when that file exists; nullopt for a refused path (logged)
// or a missing file (not logged: callers decide whether that is an error).
std::optional<std::filesystem::path> Resolve(std::string_view resPath, std::string_view ext);

// The whole file as text; nullopt when refused, missing (logged) or unreadable.
std::optional<std::string> ReadText(std::string_view resPath, std::string_view ext = ".json");

}  // namespace Resources
}  // namespace tenfold
