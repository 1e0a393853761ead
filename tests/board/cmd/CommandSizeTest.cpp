// A game keeps every command on the undo stack until it ends: thousands in a
// long survival game. Each must stay a few pointers and counts; a command that
// carried, say, its own random engine (5 KB) made memory grow by kilobytes per
// move. What a command removes from the board lives in pooled lists, not in it.
#include <gtest/gtest.h>

#include <cstddef>

#include "board/cmd/CmdBoomDelete.h"
#include "board/cmd/CmdBoomInactive.h"
#include "board/cmd/CmdCopyActiveNodeToEnd.h"
#include "board/cmd/CmdInsertNodes_Survival.h"
#include "board/cmd/CmdMergeDelete.h"
#include "board/cmd/CmdMergeInactive.h"
#include "board/cmd/CmdSwapNumber.h"
#include "board/Map_Classic.h"
#include "board/NumNode.h"
#include "foundation/ObjectPool.h"
#include "support/TestContext.h"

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
      {"CmdInsertNodes_Survival", sizeof(CmdInsertNodes_Survival)},
      {"CmdMergeDelete", sizeof(CmdMergeDelete)},
      {"CmdMergeInactive", sizeof(CmdMergeInactive)},
      {"CmdSwapNumber", sizeof(CmdSwapNumber)},
  };
  for (const auto& c : commands) EXPECT_LE(c.size, kMax) << c.name;
}

// The pool hands its cell lists out in turn; adding copies every live cell
// into one. A long session made each pooled list as big as the largest board
// played (the soak's memory crept up by megabytes): a list that held a big
// board gives its storage back, a small one keeps it.
TEST(CommandSizeTest, APooledCellListKeepsNoBigBoardsStorage) {
  TestContext tc;
  Map_Classic board;  // the boards own the lists' recycling
  auto* big = ObjectPool::Spawn<std::vector<NumNode*>>();
  big->assign(20000, nullptr);
  ObjectPool::Recycle(big);
  auto* again = ObjectPool::Spawn<std::vector<NumNode*>>();
  ASSERT_EQ(again, big);  // the same list, back from the pool
  EXPECT_TRUE(again->empty());
  EXPECT_LT(again->capacity(), 20000u);

  again->assign(9, nullptr);  // a row
  const std::size_t rowStorage = again->capacity();
  ObjectPool::Recycle(again);
  auto* row = ObjectPool::Spawn<std::vector<NumNode*>>();
  EXPECT_TRUE(row->empty());
  EXPECT_EQ(row->capacity(), rowStorage);
  ObjectPool::Recycle(row);
}

}  // namespace
}  // namespace tenfold
