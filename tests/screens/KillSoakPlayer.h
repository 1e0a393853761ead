#pragma once
// The kill soak's player process: the game on a real settings file in a data
// folder, checked at start-up (the file loads as it is: nothing set aside,
// nothing blocked; every saved game restores and obeys the board's rules),
// then played by the soak bot until it is killed or has made its moves. It
// reports what it restored, every snapshot handed to the settings writer and
// every one that reached the disk (KillSoakLog.h), so the parent can check
// the next start against them.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/AtomicFile.h"

namespace tenfold::test {

struct PlayerOptions {
  std::filesystem::path dataDir;
  int reportFd = -1;
  uint32_t seed = 1;
  int moves = 0;  // 0: play until killed
  // The writer that works in the frame (the browser build's) instead of the
  // build's default one on a thread of its own.
  bool inlineWriter = false;
  // Kill itself (SIGKILL) right after the n-th time the writer reaches this
  // step: a kill at an exact point inside a save.
  std::optional<AtomicFile::Step> dieAtStep;
  int dieAtCount = 0;
};

// Runs the player; gtest failures say what went wrong.
void RunPlayer(const PlayerOptions& options);

}  // namespace tenfold::test
