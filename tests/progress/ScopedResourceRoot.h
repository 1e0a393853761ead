#pragma once
// Points the resource layer at another folder for one test and puts the old
// root back afterwards, so fixture tests do not leak into the next test.

#include "engine/core/Resources.h"

#include <filesystem>

namespace tenfold {

class ScopedResourceRoot {
 public:
  explicit ScopedResourceRoot(const std::filesystem::path& root) : _previous(Resources::Root()) {
    Resources::SetRoot(root);
  }
  ~ScopedResourceRoot() { Resources::SetRoot(_previous); }
  ScopedResourceRoot(const ScopedResourceRoot&) = delete;
  ScopedResourceRoot& operator=(const ScopedResourceRoot&) = delete;

 private:
  std::filesystem::path _previous;
};

inline std::filesystem::path ConfigFixtures() {
  return std::filesystem::path(TENFOLD_TESTS_DIR) / "progress" / "fixtures" / "config";
}

}  // namespace tenfold
