#pragma once
// The typed values behind both settings stores. Kept in one ordered map so the
// file form is stable and diffs of a data folder stay readable.

#include <map>
#include <string>
#include <variant>

namespace tenfold {

using SettingsValue = std::variant<int, float, std::string>;
using SettingsMap = std::map<std::string, SettingsValue, std::less<>>;

// Typed reads shared by the stores: a missing key or a value of another type
// gives the default.
int SettingsGetInt(const SettingsMap& map, const std::string& key, int def);
float SettingsGetFloat(const SettingsMap& map, const std::string& key, float def);
std::string SettingsGetString(const SettingsMap& map, const std::string& key, const std::string& def);

}  // namespace tenfold
