#pragma once
// StorageAudit: every key a test's game code writes to its settings store is
// checked against docs/storage.md when the test program ends, with its type.
// A key the document does not list (or lists with another type) fails the
// test that wrote it, so a new stored key cannot land undocumented.
//
// AuditedSettingsStore is the memory store of TestContext with the recording
// added. Tests of the store's own mechanics that write made-up keys call
// StorageAudit::IgnoreKey (or build a plain MemorySettingsStore).

#include <string>
#include <vector>

#include "engine/core/MemorySettingsStore.h"

namespace tenfold {

class AuditedSettingsStore : public MemorySettingsStore {
 public:
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
};

namespace StorageAudit {

enum class Type { Int, Float, String };

void Record(const std::string& key, Type type);
// A made-up key of a test: not checked.
void IgnoreKey(const std::string& key);

// The documented keys as patterns, read from the document's tables: one row
// per key, "| `key` | type | ..."; {mode} stands for a game mode's name,
// {prop} for a prop's, any other {name} for one or more characters.
struct Documented {
  std::string pattern;
  Type type;
};
std::vector<Documented> ReadDocument(const std::string& markdown, std::string* error);
bool Matches(const std::string& pattern, const std::string& key);

}  // namespace StorageAudit
}  // namespace tenfold
