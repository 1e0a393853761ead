/*
 * Looks up settings by key and type through one template. Nothing is converted: an int 3 read as a
 * float gives the default, not 3.0, because get_if yields null for any type but the one held.
 */
#include "engine/core/SettingsValues.h"

namespace tenfold {
namespace {

template <class T>
T GetTyped(const SettingsMap& map, const std::string& key, const T& def) {
  const auto it = map.find(key);
  if (it == map.end()) return def;
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return def;
}

}  // namespace

int SettingsGetInt(const SettingsMap& map, const std::string& key, int def) {
  return GetTyped<int>(map, key, def);
}

float SettingsGetFloat(const SettingsMap& map, const std::string& key, float def) {
  return GetTyped<float>(map, key, def);
}

std::string SettingsGetString(const SettingsMap& map, const std::string& key, const std::string& def) {
  return GetTyped<std::string>(map, key, def);
}

}  // namespace tenfold
