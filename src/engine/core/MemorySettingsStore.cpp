/*
 * Keeps every value in one map in memory: a setter replaces both value and type under its key,
 * while the getters go through the shared typed reads and so give the default on a type mismatch.
 */
#include "engine/core/MemorySettingsStore.h"

namespace tenfold {

bool MemorySettingsStore::HasKey(const std::string& key) const {
  return _values.count(key) != 0;
}

int MemorySettingsStore::GetInt(const std::string& key, int def) const {
  return SettingsGetInt(_values, key, def);
}

float MemorySettingsStore::GetFloat(const std::string& key, float def) const {
  return SettingsGetFloat(_values, key, def);
}

std::string MemorySettingsStore::GetString(const std::string& key, const std::string& def) const {
  return SettingsGetString(_values, key, def);
}

void MemorySettingsStore::SetInt(const std::string& key, int value) {
  _values[key] = value;
}

void MemorySettingsStore::SetFloat(const std::string& key, float value) {
  _values[key] = value;
}

void MemorySettingsStore::SetString(const std::string& key, const std::string& value) {
  _values[key] = value;
}

void MemorySettingsStore::DeleteKey(const std::string& key) {
  _values.erase(key);
}

void MemorySettingsStore::SetAside(const std::string& key, const std::string& reason) {
  (void)reason;
  // A missing key records nothing. The entry also stays in the map, so later reads still find it
  // until someone overwrites it.
  if (HasKey(key)) _setAside.emplace_back(key, GetString(key));
}

}  // namespace tenfold
