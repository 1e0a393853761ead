#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/core/Log.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"

namespace tenfold::test {
namespace {

using SeamsTest = BoardTest<Map_Classic>;

TEST_F(SeamsTest, MergeShowsEffectsDropsAGiftAndFliesTheScore) {
  Load("3,3,1,2,4,1,2,4,1, 1,2,4");
  FakeCellView v0(0), v1(1);
  v0.InitItem(At(0));
  v1.InitItem(At(1));
  board->Merge(At(0), At(1));
  EXPECT_EQ(seams.calls, (std::vector<std::string>{"sound number_delete", "XiaoChu v0 0.0", "XiaoChu v1 0.1",
                                                   "gift DoMerge 1"}));
  EXPECT_EQ(messages.flyScores, (std::vector<std::pair<ICellView*, int>>{{&v1, 16}}));

  seams.calls.clear();
  board->Undo();
  EXPECT_EQ(seams.calls, (std::vector<std::string>{"gift InPosition 0", "gift InPosition 1"}));
}

TEST_F(SeamsTest, RowRemovalPicksUpTheRowsGiftAndBlocksTouches) {
  Load("-1,-2,-3,-4,-5,-6,-7,3,3, 1,2,4");
  FakeCellView rowStart(0), second(8);
  rowStart.InitItem(At(0));
  second.InitItem(At(8));
  board->Merge(At(7), At(8));
  EXPECT_TRUE(seams.Called("HengPai v0"));
  EXPECT_TRUE(seams.Called("gift InLine 0"));
  EXPECT_TRUE(seams.Called("mask 1.1"));
  EXPECT_EQ(seams.CountCalls("gift DoMerge"), 0);
  EXPECT_EQ(seams.scrollChanges, 1);
  EXPECT_EQ(messages.flyScores, (std::vector<std::pair<ICellView*, int>>{{&second, 96}}));
}

TEST_F(SeamsTest, PairWithoutViewsIsScoredButFliesNothing) {
  Load("3,3,1,2,4,1,2,4,1");
  Log::ScopedCapture log;
  board->Merge(At(0), At(1));
  EXPECT_EQ(log.Lines(LogLevel::Error), std::vector<std::string>{"ERROR:All merge item is null"});
  EXPECT_EQ(board->GetMapSaver().CurScore(), 16);
  EXPECT_TRUE(messages.flyScores.empty());
  EXPECT_EQ(seams.CountCalls("gift"), 0);
}

// The winning pair ends the level, which hands every cell and view back; the
// points must fly while the view still shows the cell that scored.
TEST_F(SeamsTest, WinningPairFliesItsScoreBeforeTheBoardIsHandedBack) {
  Load("3,-1,7");
  seams.boardToEnd = board.get();
  FakeCellView v0(0), v2(2);
  v0.InitItem(At(0));
  v2.InitItem(At(2));
  bool boundAtFlight = false;
  struct Probe {
    FakeCellView* view;
    bool* bound;
    void OnFly(ICellView*, int) { *bound = view->cell != nullptr && view->cell->Item == view; }
  } probe{&v2, &boundAtFlight};
  MessageCenter::AddListener(MessageID::MAP_FLY_SCORE, MAKE_CALLBACK(&probe, &Probe::OnFly));
  board->Merge(At(0), At(2));
  MessageCenter::RemoveListener(MessageID::MAP_FLY_SCORE, MAKE_CALLBACK(&probe, &Probe::OnFly));
  EXPECT_EQ(seams.levelSuccess, 1);
  EXPECT_TRUE(board->NodeList.empty());
  ASSERT_EQ(messages.flyScores.size(), 1u);
  EXPECT_TRUE(boundAtFlight);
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
