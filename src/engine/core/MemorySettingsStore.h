#pragma once
// A settings store held in memory only: unit tests and the tutorial run on it.
// Save() writes nothing but is counted, so tests can check who flushes when.

#include "engine/core/SettingsStore.h"
#include "engine/core/SettingsValues.h"

#include <utility>
#include <vector>

namespace tenfold {

class MemorySettingsStore : public ISettingsStore {
 public:
  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int def = 0) const override;
  float GetFloat(const std::string& key, float def = 0) const override;
  std::string GetString(const std::string& key, const std::string& def = "") const override;

  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;

  void Save() override { ++_saveCount; }
  // Kept in memory: (key, value text) pairs, oldest first.
  void SetAside(const std::string& key, const std::string& reason) override;
  const std::vector<std::pair<std::string, std::string>>& SetAsideValues() const { return _setAside; }

  int SaveCount() const { return _saveCount; }
  // Number of keys held (handy for tests that check nothing stray was written).
  size_t Size() const { return _values.size(); }

 private:
  SettingsMap _values;
  int _saveCount = 0;
  std::vector<std::pair<std::string, std::string>> _setAside;
};

}  // namespace tenfold
