#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace tenfold::test {
namespace {

using EasyBoardTest = BoardTest<Map_Easy>;

struct JudgeCase {
  const char* name;
  int a, b;
  bool classic;
  bool easy;
};

TEST_F(EasyBoardTest, DigitRulesOfBothBoards) {
  const std::vector<JudgeCase> cases = {
      {"equal", 3, 3, true, true},          {"equal above ten", 7, 7, true, true},
      {"sum of ten", 4, 6, true, true},     {"partial sum", 3, 4, false, true},
      {"sum nine", 1, 8, false, true},      {"over ten", 6, 7, false, false},
      {"nine and two", 9, 2, false, false},
  };
  Map_Classic classic;
  classic.Awake();
  MapCmdManager::Instance().CurMap = &classic;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = std::to_string(c.a) + "," + std::to_string(c.b);
    classic.Init(Parse(text), false);
    EXPECT_EQ(classic.Judge(classic.NodeList[0], classic.NodeList[1]), c.classic);
    board->Init(Parse(text), false);
    EXPECT_EQ(board->Judge(At(0), At(1)), c.easy);
  }
  MapCmdManager::Instance().CurMap = board.get();
}

TEST_F(EasyBoardTest, PartialSumMovesIntoTheSecondCell) {
  Load("3,4,1,1,1,1,1,1,1");
  board->Merge(At(0), At(1));
  EXPECT_EQ(Text(*board), "-3,7,1,1,1,1,1,1,1");
  EXPECT_EQ(board->GetMapSaver().CurScore(), 0);
  EXPECT_EQ(board->GetMapSaver().Statistic().TotalMerge.Value(), 1);
  board->Undo();
  EXPECT_EQ(Text(*board), "3,4,1,1,1,1,1,1,1");
  EXPECT_EQ(board->GetMapSaver().Statistic().TotalMerge.Value(), 0);
}

TEST_F(EasyBoardTest, MatchingDigitsAreClearedBoth) {
  Load("6,6,1,1,1,1,1,1,1");
  board->Merge(At(0), At(1));
  EXPECT_EQ(Text(*board), "-6,-6,1,1,1,1,1,1,1");
  EXPECT_EQ(board->GetMapSaver().CurScore(), 16);
}

TEST_F(EasyBoardTest, PartialSumEarnsOnlyTheRowBonus) {
  Load("-1,-1,-1,-1,-1,-1,-1,-1,3, 4,1,1");
  FakeCellView first(8), second(9);
  first.InitItem(At(8));
  second.InitItem(At(9));
  board->Merge(At(8), At(9));
  EXPECT_EQ(Text(*board), "7,1,1");
  EXPECT_EQ(board->GetMapSaver().CurScore(), 80);
  // The first digit joins the second: play flies it over.
  ASSERT_EQ(seams.moves.size(), 1u);
  EXPECT_EQ(seams.moves[0], (ShownMove{MoveShown::Kind::Sum, false, 8, 0, {8}, {0}, 0, 3, 80}));
  board->Undo();
  EXPECT_EQ(Text(*board), "-1,-1,-1,-1,-1,-1,-1,-1,3,4,1,1");
  EXPECT_EQ(board->GetMapSaver().CurScore(), 0);
}

// A sum is one step of the board: the cleared cell and the new digit are
// there, and saved, at once (play's flight only shows it), and a tap is
// judged on the new digit.
TEST_F(EasyBoardTest, TheSumIsOnTheBoardAndSavedAtOnce) {
  Load("3,4,4,1,1,1,1,1,1, 6,3,5,1,1,1,1,1,1");
  board->Merge(At(0), At(1));
  EXPECT_EQ(Text(*board), "-3,7,4,1,1,1,1,1,1,6,3,5,1,1,1,1,1,1");
  board->Update();
  EXPECT_EQ(board->GetMapSaver().CurNodeListText(), Text(*board)) << "a quit now keeps the whole move";
  // 7 and the 3 below make 10 (the old 4 and 3 would have been a sum of 7);
  // 7 and the 4 after it are no pair (the old 4 and 4 were).
  EXPECT_TRUE(board->Judge(At(1), At(10)));
  EXPECT_FALSE(board->Judge(At(1), At(2)));
  board->Undo();
  EXPECT_EQ(Text(*board), "3,4,4,1,1,1,1,1,1,6,3,5,1,1,1,1,1,1");
}

TEST_F(EasyBoardTest, TipPrefersAPairThenShowsAPartialSumWithoutConsumingIt) {
  Load("5,9,9,9,9,9,9,9,4, 6,8,8,8,8,8,8,8,8");
  FakeGrid grid;
  board->imgParent = &grid;
  board->LevelStart();
  // Cell 0 (5) and 9 (6) are not a pair; 9 and the 9s are; the first cell in
  // order belonging to a pair is 1.
  EXPECT_TRUE(board->ShowTip());
  EXPECT_EQ(board->TipList, (NodeList_t{At(1), At(2)}));

  Load("1,7,1,7,1,7,1,2,3");
  EXPECT_FALSE(board->ShowTip());
  EXPECT_EQ(board->TipList, (NodeList_t{At(0), At(1)}));
  EXPECT_TRUE(At(0)->IsTip);
  EXPECT_TRUE(At(1)->IsTip);
  EXPECT_EQ(grid.sightIndex, 0);
  EXPECT_TRUE(seams.hints.empty());

  Load("9,8,9,8,9,8,9,8,7");
  EXPECT_FALSE(board->ShowTip());
  EXPECT_EQ(seams.hints, std::vector<int>{4100});
}

}  // namespace
}  // namespace tenfold::test
