// A game keeps every command on the undo stack until it ends: thousands in a
// long survival game. Each must stay a few pointers and counts; a command that
// carried, say, its own random engine (5 KB) made memory grow by kilobytes per
// move. What a command removes from the board lives in pooled lists, not in it.
#include <gtest/gtest.h>

#include <cstddef>

#include "board/cmd/CmdBoomDelete.h"
#include "board/cmd/CmdBoomInactive.h"
#include "board/cmd/CmdCopyActiveNodeToEnd.h"
#include "board/cmd/CmdDeleteLine.h"
#include "board/cmd/CmdInsertNodes_Survival.h"
#include "board/cmd/CmdMergeAdd.h"
#include "board/cmd/CmdMergeDelete.h"
#include "board/cmd/CmdMergeInactive.h"
#include "board/cmd/CmdSwapNumber.h"

namespace tenfold {
namespace {

TEST(CommandSizeTest, EveryCommandOnTheUndoStackIsSmall) {
  constexpr std::size_t kMax = 256;
  const struct {
    const char* name;
    std::size_t size;
  } commands[] = {
      {"CmdBoomDelete", sizeof(CmdBoomDelete)},
      {"CmdBoomInactive", sizeof(CmdBoomInactive)},
      {"CmdCopyActiveNodeToEnd", sizeof(CmdCopyActiveNodeToEnd)},
      {"CmdDeleteLine", sizeof(CmdDeleteLine)},
      {"CmdInsertNodes_Survival", sizeof(CmdInsertNodes_Survival)},
      {"CmdMergeAdd", sizeof(CmdMergeAdd)},
      {"CmdMergeDelete", sizeof(CmdMergeDelete)},
      {"CmdMergeInactive", sizeof(CmdMergeInactive)},
      {"CmdSwapNumber", sizeof(CmdSwapNumber)},
  };
  for (const auto& c : commands) EXPECT_LE(c.size, kMax) << c.name;
}

}  // namespace
}  // namespace tenfold
