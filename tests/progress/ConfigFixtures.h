#pragma once
// The small configuration tables the progress tests read.
#include <filesystem>

namespace tenfold {

inline std::filesystem::path ConfigFixtures() {
  return std::filesystem::path(TENFOLD_TESTS_DIR) / "progress" / "fixtures" / "config";
}

}  // namespace tenfold
