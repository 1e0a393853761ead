#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/cmd/CmdBoomInactive.h"
#include "engine/core/Log.h"
#include "foundation/ObjectPool.h"

namespace tenfold::test {
namespace {

using CommandTest = BoardTest<Map_Classic>;

struct BoomCase {
  const char* name;
  const char* board;
  int center;
  int score;
  const char* after;
};

TEST_F(CommandTest, BombClearsTheActiveCellsOfItsBlock) {
  const std::vector<BoomCase> cases = {
      {"inner centre", "1,2,3,4,5,6,7,8,9, 1,2,3,4,5,6,7,8,9, 1,2,3,4,5,6,7,8,9", 13, 10 * 9 * 8,
       "1,2,3,-4,-5,-6,7,8,9, 1,2,3,-4,-5,-6,7,8,9, 1,2,3,-4,-5,-6,7,8,9"},
      {"no wrap at the left edge, no row above", "1,2,3,4,5,6,7,8,9, 1,2,3,4,5,6,7,8,9", 0, 10 * 4 * 8,
       "-1,-2,3,4,5,6,7,8,9, -1,-2,3,4,5,6,7,8,9"},
      {"no wrap at the right edge, positions off the board skipped", "1,2,3,4,5,6,7,8,9, 1,2,3,4,5,6,7", 8,
       10 * 2 * 8, "1,2,3,4,5,6,7,-8,-9, 1,2,3,4,5,6,7"},
      {"cleared cells add nothing", "1,2,3,4,5,6,7,8,9, 1,2,-3,-4,5,6,7,8,9", 12, 10 * 4 * 8,
       "1,2,-3,-4,-5,6,7,8,9, 1,2,-3,-4,-5,6,7,8,9"},
      {"a cleared centre still hits its block", "1,2,3,4,5,6,7,8,9, 1,2,3,-4,5,6,7,8,9", 12, 10 * 5 * 8,
       "1,2,-3,-4,-5,6,7,8,9, 1,2,-3,-4,-5,6,7,8,9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.board);
    const int before = board->GetMapSaver().CurScore();
    board->Boom(At(c.center));
    EXPECT_EQ(board->GetMapSaver().CurScore() - before, c.score);
    EXPECT_EQ(Text(*board), Squeeze(c.after));
    board->Undo();
    EXPECT_EQ(Text(*board), Squeeze(c.board));
    EXPECT_EQ(board->GetMapSaver().CurScore(), before);
  }
}

TEST_F(CommandTest, BombRemovingThreeRowsUndoesInOneStep) {
  const std::string opening =
      "-1,-2,-3,4,5,6,-7,-8,-9,"
      "-1,-2,-3,4,5,6,-7,-8,-9,"
      "-1,-2,-3,4,5,6,-7,-8,-9,"
      "1,2,3";
  Load(opening);
  board->Boom(At(13));
  EXPECT_EQ(Text(*board), "1,2,3");
  // The rows add nothing: 10 x the nine cells' 8 points.
  EXPECT_EQ(board->GetMapSaver().CurScore(), 720);
  EXPECT_EQ(Cmds().Count(), 1) << "the rows go with the bomb";
  EXPECT_EQ(board->GetMapSaver().Statistic().TotalDelLine.Value(), 3);

  board->Undo();
  EXPECT_EQ(Text(*board), opening);
  EXPECT_TRUE(Consistent(*board));
  EXPECT_EQ(board->GetMapSaver().CurScore(), 0);
  EXPECT_EQ(Cmds().Count(), 0);
  EXPECT_EQ(board->GetMapSaver().Statistic().TotalDelLine.Value(), 0);
}

TEST_F(CommandTest, BombTellsItsCentreAndTheCellsItCleared) {
  Load("1,2,3,4,5,6,7,8,9, 1,2,3,-4,5,6,7,8,9");
  board->Boom(At(4));
  ASSERT_EQ(seams.moves.size(), 1u);
  EXPECT_EQ(seams.moves[0],
            (ShownMove{MoveShown::Kind::Bomb, false, 4, -1, {3, 4, 5, 13, 14}, {}, 0, 0, 5 * 80}));
}

TEST_F(CommandTest, AddNumbersAppendsTheActiveDigitsInOrderAndUndoRemovesThem) {
  Load("3,-1,7,-2,7");
  board->SpawnNewNodes();
  EXPECT_EQ(Text(*board), "3,-1,7,-2,7,3,7,7");
  EXPECT_TRUE(Consistent(*board));
  const auto idleCells = ObjectPool::IdleCount<NumNode>();

  board->Undo();
  EXPECT_EQ(Text(*board), "3,-1,7,-2,7");
  EXPECT_EQ(ObjectPool::IdleCount<NumNode>(), idleCells + 3);
  EXPECT_EQ(seams.moves, (std::vector<ShownMove>{{MoveShown::Kind::Add, false, -1, -1, {}, {}, 3, 0, 0},
                                                 {MoveShown::Kind::Add, true, -1, -1, {}, {}, 3, 0, 0}}));
}

TEST_F(CommandTest, AddNumbersFillsTheLastRowFirstAndScoresNewCellsByRow) {
  // Five rows of which the last is short: copies go on in row 4 and into row 5.
  std::string rows;
  for (int i = 0; i < 40; ++i) rows += (i % 9 == 0 ? "1," : "-1,");
  rows += "2";
  Load(rows);
  board->SpawnNewNodes();
  ASSERT_EQ(board->NodeList.size(), 41u + 6u);
  EXPECT_EQ(At(41)->Index, NodeIndex(4, 5));
  EXPECT_EQ(At(41)->Score, 8);
  EXPECT_EQ(At(46)->Index, NodeIndex(5, 1));
  EXPECT_EQ(At(46)->Score, 7);
  EXPECT_EQ(At(46)->Number, 2);
}

TEST_F(CommandTest, AddNumbersWithRandomDigitsKeepsTheCount) {
  seams.increase = 1;
  Load("3,-1,7,-2,7,9,9,9,9");
  board->SpawnNewNodes();
  ASSERT_EQ(board->NodeList.size(), 9u + 7u);
  for (int p = 9; p < 16; ++p) {
    EXPECT_GE(At(p)->Number, 1);
    EXPECT_LE(At(p)->Number, 9);
    EXPECT_TRUE(At(p)->IsActive);
  }
  board->Undo();
  EXPECT_EQ(Text(*board), "3,-1,7,-2,7,9,9,9,9");
}

TEST_F(CommandTest, AddNumbersWithNothingActiveLogsAndStaysOnTheStack) {
  Load("-1,-2");
  Log::ScopedCapture log;
  board->SpawnNewNodes();
  EXPECT_TRUE(log.Contains("error CmdCopyActiveNodeToEnd.Do count ==0"));
  EXPECT_EQ(Cmds().Count(), 1);
  board->Undo();
  EXPECT_EQ(Text(*board), "-1,-2");
}

TEST_F(CommandTest, SwapExchangesDigitsAndUndoesThem) {
  Load("1,2,3,4,5,6,7,8,9");
  board->SwapNodeNumber(At(0), At(8));
  EXPECT_EQ(Text(*board), "9,2,3,4,5,6,7,8,1");
  EXPECT_TRUE(board->IsSavePending());

  board->Undo();
  EXPECT_EQ(Text(*board), "1,2,3,4,5,6,7,8,9");
  EXPECT_EQ(seams.CountCalls("move swap"), 1);
  EXPECT_EQ(seams.CountCalls("move undone swap"), 1);
}

TEST_F(CommandTest, ASwapWithACellOffTheBoardChangesNothing) {
  Load("1,2,3");
  NumNode stranger;
  stranger.Init({0, 1}, 5, true);
  board->Update();
  Log::ScopedCapture log;
  EXPECT_FALSE(board->SwapCells(&stranger, At(0)));
  EXPECT_EQ(log.Lines(LogLevel::Error), std::vector<std::string>{"ChangeNodeNumber 修改失败，没有该节点"});
  EXPECT_EQ(stranger.Number, 5);
  EXPECT_EQ(Text(*board), "1,2,3");
  EXPECT_FALSE(board->IsSavePending());
}

}  // namespace
}  // namespace tenfold::test
