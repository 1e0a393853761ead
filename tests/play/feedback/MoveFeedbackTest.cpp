// What a move shows and sounds, on the default theme's scene: the board only
// says what the move did, and MoveFeedback turns that into the sounds, the
// effects, the touch blocker and the flying score.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../presentation/PresentationTestSupport.h"
#include "board/Map_Classic.h"
#include "board/Map_Survival.h"
#include "board/NumNode.h"
#include "board/cmd/MapCmdManager.h"
#include "board/records/MapSaver.h"
#include "board/seams/SoundNames.h"
#include "engine/core/Log.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/presentation/FullScreenMask.h"
#include "board/BoardColors.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "play/presentation/MapEffectManager.h"
#include "play/presentation/NumItem.h"
#include "support/FarTipPair.h"

namespace tenfold {
namespace {

using presentation_test::PresentationTest;

class MoveFeedbackTest : public PresentationTest {
 protected:
  MoveFeedbackTest() {
    MessageCenter::AddListener(MessageID::MAP_FLY_SCORE, MAKE_CALLBACK(this, &MoveFeedbackTest::OnFlyScore));
  }
  ~MoveFeedbackTest() override {
    MessageCenter::RemoveListener(MessageID::MAP_FLY_SCORE,
                                  MAKE_CALLBACK(this, &MoveFeedbackTest::OnFlyScore));
  }
  void SetUp() override { LoadThemeScene(); }

  MapBase* Start(EGameMode mode, const std::vector<int>& cells) {
    LevelManager& level = LevelManager::Instance();
    level.SetMode(mode);
    level.ResetCurMapFixed(cells);
    level.LevelStart();
    MapCmdManager::Instance().OnGameStart();
    Step();
    fx = MapEffectManager::Current();
    EXPECT_NE(fx, nullptr);
    sound.played.clear();
    return level.CurMap;
  }
  void OnFlyScore(ICellView* view, int points) { flown.push_back({view, points}); }
  int Played(const std::string& name) const {
    return static_cast<int>(std::count(sound.played.begin(), sound.played.end(), name));
  }

  MapEffectManager* fx = nullptr;
  std::vector<std::pair<ICellView*, int>> flown;
};

TEST_F(MoveFeedbackTest, APairBurstsBothCellsOneAfterTheOtherAndItsPointsFlyFromTheSecond) {
  MapBase* board = Start(EGameMode::Classic, {3, 3, 1, 2, 4, 1, 2, 4, 1, 1, 2, 4});
  NumNode* second = board->NodeList[1];
  board->Merge(board->NodeList[0], second);
  auto* shown = dynamic_cast<NumItem*>(board->ViewOf(second));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->NumText()->color, Rgba(Const::Color_InActive())) << "the view shows the cell cleared";
  EXPECT_EQ(sound.played, std::vector<std::string>{Const::Sound::Number_delete});
  EXPECT_EQ(fx->ClearBurstPool().countActive(), 1);
  Run(0.12f);
  EXPECT_EQ(fx->ClearBurstPool().countActive(), 2) << "the second cell bursts 0.1 s later";
  ASSERT_EQ(flown.size(), 1u);
  EXPECT_EQ(flown[0], std::make_pair(board->ViewOf(second), 16));
  EXPECT_FALSE(FullScreenMask::Current()->IsBlocking()) << "no row went";
}

TEST_F(MoveFeedbackTest, ARowThatGoesSweepsAndBlocksTouchesWhileItCloses) {
  MapBase* board = Start(EGameMode::Classic, {-1, -2, -3, -4, -5, -6, -7, 3, 3, 1, 2, 4});
  board->Merge(board->NodeList[7], board->NodeList[8]);
  EXPECT_EQ(fx->RowSweepPool().countActive(), 1);
  EXPECT_EQ(Played(Const::Sound::Number_delete_hang), 1);
  EXPECT_TRUE(FullScreenMask::Current()->IsBlocking());
  ASSERT_EQ(flown.size(), 1u);
  EXPECT_EQ(flown[0].second, 16 + 80);
  Run(1.2f);
  EXPECT_FALSE(FullScreenMask::Current()->IsBlocking()) << "touches come back after 1.1 s";
}

TEST_F(MoveFeedbackTest, APairOutOfSightIsScoredWithoutFlyingAndSaysSo) {
  MapBase* board = Start(EGameMode::Classic, far_tip_pair::Cells());
  const int pair = far_tip_pair::kEndPair;
  ASSERT_EQ(board->ViewOf(board->NodeList[pair]), nullptr) << "the last row is far below the view";
  Log::ScopedCapture log;
  board->Merge(board->NodeList[pair], board->NodeList[pair + 1]);
  EXPECT_EQ(log.Lines(LogLevel::Error), std::vector<std::string>{"ERROR:All merge item is null"});
  EXPECT_TRUE(flown.empty());
  EXPECT_GT(board->GetMapSaver().CurScore(), 0);
}

TEST_F(MoveFeedbackTest, ABombExplodesAtItsCentreBurstsItsCellsAndAnUndoShowsNothing) {
  MapBase* board = Start(EGameMode::Classic, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  NumNode* centre = board->NodeList[4];
  board->Boom(centre);
  EXPECT_EQ(fx->ExplosionPool().countActive(), 1);
  EXPECT_EQ(Played(Const::Sound::Bomb), 1);
  EXPECT_EQ(fx->ClearBurstPool().countActive(), 6);
  ASSERT_EQ(flown.size(), 1u);
  EXPECT_EQ(flown[0], std::make_pair(board->ViewOf(centre), 6 * 80));
  sound.played.clear();
  board->Undo();
  EXPECT_TRUE(sound.played.empty());
  EXPECT_EQ(flown.size(), 1u);
}

TEST_F(MoveFeedbackTest, ASwapChangesBothDigitsAnimatedAndItsUndoAtOnce) {
  MapBase* board = Start(EGameMode::Classic, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  auto* first = dynamic_cast<NumItem*>(board->ViewOf(board->NodeList[0]));
  auto* last = dynamic_cast<NumItem*>(board->ViewOf(board->NodeList[8]));
  ASSERT_TRUE(first && last);
  board->SwapNodeNumber(board->NodeList[0], board->NodeList[8]);
  EXPECT_TRUE(first->IsChangingNumber() && last->IsChangingNumber());
  EXPECT_EQ(first->NumText()->text, "1") << "the old digit shrinks first";
  Run(0.5f);
  EXPECT_EQ(first->NumText()->text, "9");
  EXPECT_EQ(last->NumText()->text, "1");
  board->Undo();
  EXPECT_FALSE(first->IsChangingNumber());
  EXPECT_EQ(first->NumText()->text, "1");
  EXPECT_EQ(last->NumText()->text, "9");
  EXPECT_EQ(sound.played, std::vector<std::string>{Const::Sound::Swap}) << "only the swap sounds";
}

TEST_F(MoveFeedbackTest, ATipLightsItsPairOnTheViewsUntilTheNextMove) {
  MapBase* board = Start(EGameMode::Classic, {3, 3, 1, 2, 4, 1, 2, 4, 1, 1, 2, 4});
  auto* a = dynamic_cast<NumItem*>(board->ViewOf(board->NodeList[0]));
  auto* b = dynamic_cast<NumItem*>(board->ViewOf(board->NodeList[1]));
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(board->ShowTip());
  EXPECT_TRUE(a->IsBackgroundShown() && b->IsBackgroundShown());
  EXPECT_EQ(a->Background()->color, a->TipColor);
  board->Merge(board->NodeList[8], board->NodeList[9]);
  EXPECT_FALSE(a->IsBackgroundShown() || b->IsBackgroundShown()) << "a move elsewhere puts the tip out";
}

TEST_F(MoveFeedbackTest, ASurvivalPairFliesItsPointsFirstThenBurstsAndHandsItsViewsBack) {
  std::vector<int> cells(9, 0);
  cells[0] = 4;
  cells[1] = 6;
  cells[2] = 1;
  auto* board = static_cast<Map_Survival*>(Start(EGameMode::Survival, cells));
  NumNode* second = board->NodeAt(0, 1);
  ICellView* secondView = board->ViewOf(second);
  board->Merge(board->NodeAt(0, 0), second);
  ASSERT_EQ(flown.size(), 1u);
  EXPECT_EQ(flown[0], std::make_pair(secondView, 4));
  EXPECT_EQ(sound.played, std::vector<std::string>{Const::Sound::Number_delete});
  Run(0.12f);
  EXPECT_EQ(fx->ClearBurstPool().countActive(), 2);
  EXPECT_EQ(board->ViewOf(second), nullptr) << "the view went back to the grid";
  board->Undo();
  EXPECT_NE(board->ViewOf(second), nullptr) << "and comes back with the cell";
}

}  // namespace
}  // namespace tenfold
