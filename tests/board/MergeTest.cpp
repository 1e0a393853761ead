#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/cmd/CmdMergeInactive.h"

namespace tenfold::test {
namespace {

using MergeTest = BoardTest<Map_Classic>;

struct MergeCase {
  const char* name;
  const char* board;
  int first, second;
  int score;
  const char* after;
  int rows;  // removed with the move
};

// Cells in the top five rows are worth 8 on the classic board.
TEST_F(MergeTest, ScoresRemovesRowsAndUndoesExactly) {
  const std::vector<MergeCase> cases = {
      {"sum of ten counts double", "4,6,1,2,3,1,2,3,1", 0, 1, 32, "-4,-6,1,2,3,1,2,3,1", 0},
      {"equal digits count once", "3,3,1,2,4,1,2,4,1", 0, 1, 16, "-3,-3,1,2,4,1,2,4,1", 0},
      {"two fives count double", "5,5,1,2,4,1,2,4,1", 0, 1, 32, "-5,-5,1,2,4,1,2,4,1", 0},
      {"column pair", "1,2,3,4,5,6,7,8,9, 2,4,3,6,7,8,9,1,2, 3,4,6,7,8,9,1,2,3", 2, 11, 16,
       "1,2,-3,4,5,6,7,8,9, 2,4,-3,6,7,8,9,1,2, 3,4,6,7,8,9,1,2,3", 0},
      {"wrap-around pair", "4,-1,-2,1,2,-1,1,2,1, 2,1,2,1,-3,-1,-1,-1,6", 0, 17, 32,
       "-4,-1,-2,1,2,-1,1,2,1, 2,1,2,1,-3,-1,-1,-1,-6", 0},
      {"the second cell empties its row", "-1,-2,-3,-4,-5,-6,-7,3,3, 1,2,4", 7, 8, 16 + 80, "1,2,4", 1},
      {"the first cell empties its row", "-1,-2,-3,-4,-5,-6,-7,-8,4, 6,1,2", 8, 9, 32 + 80, "-6,1,2", 1},
      {"each cell empties a row", "-1,-2,-3,-4,-5,-6,-7,-8,4, 6,-1,-1,-1,-1,-1,-1,-1,-1, 1,2", 8, 9,
       32 + 80 + 80, "1,2", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.board);
    const int scoreBefore = board->GetMapSaver().CurScore();
    const int userBefore = seams.userScore;
    ASSERT_TRUE(board->Judge(At(c.first), At(c.second)));
    board->Merge(At(c.first), At(c.second));

    EXPECT_EQ(Text(*board), Squeeze(c.after));
    EXPECT_TRUE(Consistent(*board));
    EXPECT_EQ(board->GetMapSaver().CurScore() - scoreBefore, c.score);
    EXPECT_EQ(seams.userScore - userBefore, c.score);
    EXPECT_EQ(Cmds().Count(), 1) << "one step, its rows with it";
    const auto* cmd = dynamic_cast<const CmdMergeInactive*>(Cmds().Top());
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->Change().rowCount, c.rows);

    board->Undo();
    EXPECT_EQ(Text(*board), Squeeze(c.board));
    EXPECT_TRUE(Consistent(*board));
    EXPECT_EQ(board->GetMapSaver().CurScore(), scoreBefore);
    EXPECT_EQ(seams.userScore, userBefore);
    EXPECT_EQ(Cmds().Count(), 0);
  }
}

TEST_F(MergeTest, APairEmptyingTwoRowsIsOneStepThatCountsBothRows) {
  Load("-1,-2,-3,-4,-5,-6,-7,-8,4, 6,-1,-1,-1,-1,-1,-1,-1,-1, 1,2");
  board->Merge(At(8), At(9));
  ASSERT_EQ(Cmds().Count(), 1);
  const auto* cmd = dynamic_cast<const CmdMergeInactive*>(Cmds().Top());
  ASSERT_NE(cmd, nullptr);
  ASSERT_EQ(cmd->Change().rowCount, 2);
  // The second row, moved up by the first one's going, goes from the same place.
  EXPECT_EQ(cmd->Change().rows[0].start, 0);
  EXPECT_EQ(cmd->Change().rows[1].start, 0);
  EXPECT_EQ(board->GetMapSaver().Statistic().TotalDelLine.Value(), 2);

  messages.canUndo.clear();
  board->Undo();
  EXPECT_EQ(messages.canUndo, std::vector<bool>{false});
  EXPECT_EQ(board->GetMapSaver().Statistic().TotalDelLine.Value(), 0);
  EXPECT_EQ(board->GetMapSaver().Statistic().TotalMerge.Value(), 0);
}

TEST_F(MergeTest, RemovedRowMovesTheCellsBelowUp) {
  Load("-1,-2,-3,-4,-5,-6,-7,3,3, 1,2,4");
  FakeCellView below(11);
  below.InitItem(At(11));
  board->Merge(At(7), At(8));
  EXPECT_EQ(At(2), below.cell);
  EXPECT_EQ(below.cell->Index, NodeIndex(0, 2));
  // The rows' points follow the new rows: all still in the top band.
  EXPECT_EQ(below.cell->Score, 8);
}

TEST_F(MergeTest, UndoTakesBackTheLastStep) {
  Load("3,3,1,2,4,1,2,4,1, 1,2,4");
  board->Merge(At(0), At(1));
  board->Merge(At(8), At(9));
  EXPECT_EQ(Cmds().Count(), 2);
  board->Undo();
  EXPECT_EQ(Text(*board), "-3,-3,1,2,4,1,2,4,1,1,2,4");
  messages.canUndo.clear();
  board->Undo();
  EXPECT_EQ(Text(*board), "3,3,1,2,4,1,2,4,1,1,2,4");
  // An undo on the empty stack changes nothing and says so.
  board->Undo();
  EXPECT_EQ(messages.canUndo, (std::vector<bool>{false, false}));
  EXPECT_EQ(Text(*board), "3,3,1,2,4,1,2,4,1,1,2,4");
}

TEST_F(MergeTest, StackSignalsCanUndo) {
  Load("3,3,1,2,4,1,2,4,1");
  messages.canUndo.clear();
  board->Merge(At(0), At(1));
  Cmds().Clear();
  EXPECT_EQ(messages.canUndo, (std::vector<bool>{true, false}));
}

TEST_F(MergeTest, ClearingTheLastDigitsWinsASmallBoard) {
  Load("-1,-2,-3,-4,-5,-6,-7,3,3");
  seams.boardToEnd = board.get();
  board->Merge(At(7), At(8));
  EXPECT_EQ(seams.levelSuccess, 1);
  EXPECT_TRUE(board->NodeList.empty());
}

struct WinCase {
  const char* name;
  const char* board;
  bool won;
};

TEST_F(MergeTest, CheckLevelWinOnlyOnSmallBoardsWithoutActiveCells) {
  std::string big;  // 28 cleared cells: too many to count as won
  for (int i = 0; i < 28; ++i) big += "-1,";
  const std::vector<WinCase> cases = {
      {"empty board", "", true},
      {"all cleared, 27 cells",
       "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", true},
      {"an active cell left", "-1,-1,2", false},
      {"more than 27 cells", big.c_str(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.board);
    seams.levelSuccess = 0;
    board->CheckLevelWin();
    EXPECT_EQ(seams.levelSuccess, c.won ? 1 : 0);
  }
}

}  // namespace
}  // namespace tenfold::test
