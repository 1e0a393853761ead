// Prop gifts on the board, played through the real boards, commands and
// cell views: which games place them, the gift count and its steps, and the
// ways a gift is collected (a tap, its row going, its merge undone) or lost
// (leaving the game). A gift's prop reaches the stock only when it lands.
#include <gtest/gtest.h>

#include "../PlayFixture.h"
#include "support/ScopedResourceRoot.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Template.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/player/PlayerData.h"
#include "play/rewards/PropGiftItem.h"
#include "play/rewards/PropGiftManager.h"

namespace tenfold::test {
namespace {

// Row 0 has the pair 0-1; row 1 clears itself pair by pair (9-10, 11-12,
// 13-14, 15-16) and goes with 17-18 (5 + 5 across the row's end).
const std::vector<int> kRows = {1, 1, 2, 3, 4, 5, 6, 7, 8, 1, 9, 2, 8, 3,
                                7, 4, 6, 5, 5, 2, 3, 4, 6, 7, 8, 9, 2};

class PropGiftTest : public PlayFixture {
 protected:
  PropGiftTest() {
    // The gift's template comes from the game's assets; the fixture's own
    // stand-in screens from its folder, so only the gift is read from there.
    {
      const ScopedResourceRoot assets(TENFOLD_ASSETS_DIR);
      EXPECT_NE(TemplateLoader::Load("Prefabs/Icon/PropGiftItem"), nullptr);
    }
    gifts().SetGiftChance(1.f);
    gifts().SetGiftTimers({{1000, 10}});
    Node& landing = scene().CreateRoot("Landing");
    landing.Transform().anchoredPosition = {300.f, 100.f};
    for (EPropType type : {EPropType::Tip, EPropType::Boom, EPropType::Undo, EPropType::Swap})
      gifts().SetFlyItemPos(type, &landing);
  }

  PropGiftManager& gifts() { return PropGiftManager::Instance(); }
  int Stock() {
    int sum = 0;
    for (EPropType type : {EPropType::Tip, EPropType::Boom, EPropType::Undo, EPropType::Swap})
      sum += PlayerData::Instance().GetPropCount(type);
    return sum;
  }
  void Pair(int a, int b) {
    Tap(a);
    Tap(b);
    Wait(0.2f);
  }
  void TapGift(PropGiftItem& item) {
    const Vec2 at = item.WorldPosition();
    scene().Events().PointerDown(at);
    Frame();
    scene().Events().PointerUp(at);
    Frame();
  }
};

TEST_F(PropGiftTest, OnlyClassicDynamicAndEasyGamesPlaceGifts) {
  struct Case {
    EGameMode mode;
    bool active;
  };
  for (const Case& c : {Case{EGameMode::Classic, true}, Case{EGameMode::Dynamic, true},
                        Case{EGameMode::Easy, true}, Case{EGameMode::Survival, false}}) {
    SCOPED_TRACE(ToString(c.mode));
    StartWith(c.mode, kRows);
    EXPECT_EQ(gifts().IsActive(), c.active);
    GameManager::Instance().BackToMenu();
  }
  // The tutorial is no mode of the level bookkeeping's boards: nothing starts.
  LevelManager::Instance().GameMode = EGameMode::Tutorial;
  gifts().OnGameStart();
  EXPECT_FALSE(gifts().IsActive());
  gifts().DoMerge({10.f, 10.f});
  EXPECT_TRUE(gifts().CurItems().empty());
}

TEST_F(PropGiftTest, TheCountCapsTheGiftsAndEachStepSetsItAnew) {
  gifts().SetGiftTimers({{60, 0}, {120, 2}});
  StartWith(EGameMode::Classic, kRows);
  EXPECT_EQ(gifts().RemainCount(), 0);
  Pair(0, 1);
  EXPECT_TRUE(gifts().CurItems().empty()) << "none while the count is 0";

  MessageCenter::SendMessage(MessageID::MAP_UPDATE_TIMER, 60);
  EXPECT_EQ(gifts().RemainCount(), 2);
  for (int first : {9, 11, 13}) Pair(first, first + 1);
  EXPECT_EQ(gifts().CurItems().size(), 2u) << "three pairs, two gifts allowed";
  EXPECT_EQ(gifts().RemainCount(), 0);
}

TEST_F(PropGiftTest, StepsFollowTheClockAndGoOnEveryFiveMinutesAfterTheTable) {
  gifts().SetGiftTimers({{120, 1}, {360, 1}, {600, 1}});
  struct Case {
    int time, step;
  };
  for (const Case& c : {Case{0, -1}, Case{1, 0}, Case{119, 0}, Case{120, 1}, Case{599, 2}, Case{600, 5},
                        Case{899, 5}, Case{900, 6}})
    EXPECT_EQ(gifts().GetStepByTime(c.time), c.step) << c.time;
}

TEST_F(PropGiftTest, AGiftTappedTwiceFliesOnceAndGivesOneProp) {
  StartWith(EGameMode::Classic, kRows);
  Pair(0, 1);
  ASSERT_EQ(gifts().CurItems().size(), 1u);
  PropGiftItem& gift = *gifts().CurItems().front();
  // The gift lies in the board's list content, so it scrolls with its row.
  const float y = gift.WorldPosition().y;
  listContent->Transform().anchoredPosition.y -= 120.f;
  EXPECT_FLOAT_EQ(gift.WorldPosition().y, y - 120.f);
  const int before = Stock();
  TapGift(gift);
  EXPECT_FALSE(gift._canGet);
  TapGift(gift);
  Wait(1.f);
  EXPECT_EQ(Stock(), before) << "not before it lands";
  Wait(0.7f);
  EXPECT_EQ(Stock(), before + 1);
  EXPECT_TRUE(gifts().CurItems().empty());
  Wait(2.f);
  EXPECT_EQ(Stock(), before + 1);
}

TEST_F(PropGiftTest, AGiftStaysOnItsCellWhileTheBoardGrowsOrShrinksBelowIt) {
  StartWith(EGameMode::Classic, kRows);
  Pair(0, 1);
  ASSERT_EQ(gifts().CurItems().size(), 1u);
  const PropGiftItem& gift = *gifts().CurItems().front();
  const Vec2 cell = View(1)->GetNode().WorldCenter();
  ASSERT_NEAR(gift.WorldPosition().x, cell.x, 0.01f);
  ASSERT_NEAR(gift.WorldPosition().y, cell.y, 0.01f);
  // Added numbers make the list taller at its bottom, an undone add shorter;
  // the rows above stay where they are, and so must the gift, or it slides
  // over a live digit and takes its taps.
  for (float rows : {5.f, -2.f}) {
    listContent->Transform().sizeDelta.y += rows * 60.f;
    EXPECT_NEAR(gift.WorldPosition().x, cell.x, 0.01f);
    EXPECT_NEAR(gift.WorldPosition().y, cell.y, 0.01f) << "after " << rows << " rows";
  }
}

TEST_F(PropGiftTest, ARemovedRowCollectsTheGiftsAtAndBelowItNotAboveIt) {
  StartWith(EGameMode::Classic, kRows);
  Pair(0, 1);  // a gift in row 0, above the row that goes
  for (int first : {9, 11, 13, 15}) Pair(first, first + 1);
  ASSERT_EQ(gifts().CurItems().size(), 5u);
  const int before = Stock();
  Pair(17, 18);  // row 1 goes; that pair leaves no gift of its own
  EXPECT_EQ(Stock(), before) << "the props come as the gifts land";
  Wait(2.f);
  ASSERT_EQ(gifts().CurItems().size(), 1u) << "the gift above stays";
  EXPECT_EQ(Stock(), before + 4) << "each collected gift gave one prop";
  EXPECT_TRUE(gifts().CurItems().front()->_canGet);
}

TEST_F(PropGiftTest, UndoingAMergeCollectsItsGiftAndLeavingLosesTheOnesOnTheBoard) {
  StartWith(EGameMode::Classic, kRows);
  Pair(0, 1);
  ASSERT_EQ(gifts().CurItems().size(), 1u);
  const EPropType type = gifts().CurItems().front()->PropType();
  const int before = PlayerData::Instance().GetPropCount(type);
  GameManager::Instance().UserAct_Undo();
  Wait(2.f);
  EXPECT_TRUE(gifts().CurItems().empty());
  EXPECT_EQ(PlayerData::Instance().GetPropCount(type), before + 1 - (type == EPropType::Undo ? 1 : 0))
      << "the player keeps the gift of an undone merge";

  Pair(0, 1);
  ASSERT_EQ(gifts().CurItems().size(), 1u);
  const int stock = Stock();
  GameManager::Instance().BackToMenu();
  Wait(2.f);
  EXPECT_TRUE(gifts().CurItems().empty());
  EXPECT_EQ(Stock(), stock) << "a gift still lying on the board is lost";
  EXPECT_FALSE(gifts().IsActive());
}

TEST_F(PropGiftTest, AGiftAlreadyFlyingWhenTheGameEndsIsStillGiven) {
  StartWith(EGameMode::Classic, kRows);
  Pair(0, 1);
  ASSERT_EQ(gifts().CurItems().size(), 1u);
  const int before = Stock();
  TapGift(*gifts().CurItems().front());
  GameManager::Instance().BackToMenu();
  EXPECT_EQ(Stock(), before + 1);
  Wait(2.f);
  EXPECT_EQ(Stock(), before + 1);
}

TEST_F(PropGiftTest, TheCountIsStoredPerModeAndOnlyANewGameResetsIt) {
  StartWith(EGameMode::Classic, kRows);
  Pair(0, 1);
  EXPECT_EQ(tc.store.GetInt("PropGiftRemainCount_Classic", -1), 9);
  Wait(2.f);  // the game's clock runs, so it is saved as under way
  GameManager::Instance().BackToMenu();

  ASSERT_FALSE(LevelManager::Instance().SetMode(EGameMode::Classic)) << "the saved game comes back";
  GameManager::Instance().StartGame();
  Frame();
  EXPECT_EQ(gifts().RemainCount(), 9) << "a resumed game goes on from its stored count";
  GameManager::Instance().BackToMenu();

  StartWith(EGameMode::Easy, kRows);
  EXPECT_EQ(gifts().RemainCount(), 10);
  EXPECT_EQ(tc.store.GetInt("PropGiftRemainCount_Classic", -1), 9) << "each mode has its own count";
}

}  // namespace
}  // namespace tenfold::test
