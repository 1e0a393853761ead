#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/core/Log.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"

namespace tenfold::test {
namespace {

using SeamsTest = BoardTest<Map_Classic>;

using Kind = MoveShown::Kind;

// What a move shows, sounds and gives is play's (play/feedback): the board
// tells it what the move did, once done and once undone.
TEST_F(SeamsTest, APairTellsItsCellsAndPointsDoneAndUndone) {
  Load("3,3,1,2,4,1,2,4,1, 1,2,4");
  board->Merge(At(0), At(1));
  board->Undo();
  EXPECT_EQ(seams.moves, (std::vector<ShownMove>{{Kind::Pair, false, 0, 1, {0, 1}, {}, 0, 3, 16},
                                                 {Kind::Pair, true, 0, 1, {0, 1}, {}, 0, 3, 16}}));
  EXPECT_TRUE(seams.calls.empty() || seams.calls.front().rfind("move", 0) == 0) << "no sound of the board's own";
}

TEST_F(SeamsTest, APairThatEmptiesARowNamesTheRowsFirstCell) {
  Load("-1,-2,-3,-4,-5,-6,-7,3,3, 1,2,4");
  board->Merge(At(7), At(8));
  ASSERT_EQ(seams.moves.size(), 1u);
  EXPECT_EQ(seams.moves[0].rows, std::vector<int>{0});
  EXPECT_EQ(seams.moves[0].points, 16 + 80);
  EXPECT_EQ(seams.tellCellCounts, std::vector<int>{3}) << "told with the row gone";
}

// The winning pair ends the level, which hands every cell and view back; the
// feedback must hear of the move while the board still holds the cells.
TEST_F(SeamsTest, AWinningPairIsToldBeforeTheBoardIsHandedBack) {
  Load("3,-1,7");
  seams.boardToEnd = board.get();
  board->Merge(At(0), At(2));
  EXPECT_EQ(seams.levelSuccess, 1);
  EXPECT_TRUE(board->NodeList.empty());
  EXPECT_EQ(seams.tellLevelEnds, std::vector<int>{0}) << "told before the level ended";
}

TEST_F(SeamsTest, LevelEndsSwitchSelectionOff) {
  Load("1,2,3");
  board->LevelStart();
  board->LevelFailed();
  EXPECT_EQ(seams.CountCalls("select disable"), 1);
  EXPECT_EQ(board->NodeList.size(), 3u);
  board->LevelExit();
  EXPECT_EQ(seams.CountCalls("select disable"), 2);
  Load("1,2,3");
  board->LevelSuccess();
  EXPECT_EQ(seams.CountCalls("select disable"), 3);
}

TEST_F(SeamsTest, GameStartEmptiesTheStackAndTakesTheCurrentBoard) {
  Load("3,3,1,2,4,1,2,4,1");
  board->Merge(At(0), At(1));
  Map_Classic other;
  other.Awake();
  seams.currentMap = &other;
  Cmds().OnGameStart();
  EXPECT_EQ(Cmds().Count(), 0);
  EXPECT_EQ(Cmds().CurMap, &other);
  Cmds().CurMap = board.get();
}

}  // namespace
}  // namespace tenfold::test
