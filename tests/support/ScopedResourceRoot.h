#pragma once
// Points the resource layer at another folder for one test and puts the old
// root back afterwards: for the tests of what reads files below the boot (the
// tables, the theme table, the tutorial's steps) on folders of their own. A
// fixture that brings the game up sets its root through Boot instead.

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

}  // namespace tenfold
