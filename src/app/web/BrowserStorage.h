#pragma once
// The page's local storage as the mirror's KeyValueStorage, through small
// JavaScript helpers. A failed write (storage full, or switched off in a
// private window) returns false and the game goes on from memory. Entries
// are texts: content reaches them as UTF-8 up to its first NUL byte (the
// settings files are JSON, which holds none).
#include "app/LocalStorageMirror.h"

namespace tenfold {

class BrowserStorage : public KeyValueStorage {
 public:
  std::vector<std::string> Keys(const std::string& prefix) override;
  std::optional<std::string> Get(const std::string& key) override;
  bool Set(const std::string& key, const std::string& value) override;
  void Remove(const std::string& key) override;
};

}  // namespace tenfold
