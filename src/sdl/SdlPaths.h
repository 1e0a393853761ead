#pragma once
// Folders that SDL knows for this platform, without SDL in the caller.
#include <filesystem>
#include <optional>
#include <string>

namespace tenfold::SdlPaths {

// The user's data folder for the game (SDL_GetPrefPath, which creates it);
// nullopt and a message when the platform has none.
std::optional<std::filesystem::path> PrefPath(const std::string& org, const std::string& app,
                                              std::string& error);
// The folder holding the running binary (SDL_GetBasePath); nullopt when unknown.
std::optional<std::filesystem::path> BasePath();

}  // namespace tenfold::SdlPaths
