// The reward screen and the prop flight, as every giver uses them: the queue
// of rewards that arrive while one is shown, the four item slots, the
// caption and icon, the close callback, and props that reach the stock only
// when their flying icon lands.
#include <gtest/gtest.h>

#include <vector>

#include "../ScreensFixture.h"
#include "foundation/Main.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/player/CommonFunction_Play.h"
#include "play/player/PlayerData.h"
#include "play/rewards/PropGiftManager.h"
#include "play/rewards/RewardShow.h"
#include "screens/rewards/FlyPropUI.h"
#include "screens/rewards/RewardUI.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

using Items = std::vector<ShopDataItem>;

// Covers the two ways props are presented to the player. ShowReward opens the reward screen or,
// while it is open, queues the reward; each close brings up the next one, and the shared close
// callback runs when the last is closed. FlyProps sends an icon across the screen and adds the
// props to the player's stock when it lands, or when the flight screen is destroyed early. The
// flight tests derive from this fixture to compare the stock before and after.
class RewardUITest : public ScreensFixture {
 protected:
  RewardUI* reward() { return UIManager::Instance().GetGameUI<RewardUI>(); }
  // Hidden slots are skipped, so the length of the result is the number of visible slots and its
  // order is theirs from left to right.
  std::vector<std::string> ShownCounts() {
    std::vector<std::string> out;
    for (int i = 1; i <= 4; ++i) {
      const std::string path = "BG/AllItem/Item" + std::to_string(i);
      if (Shown("RewardUI", path)) out.push_back(TextOf("RewardUI", path + "/Num"));
    }
    return out;
  }
  int Count(EPropType type) { return PlayerData::Instance().GetPropCount(type); }
};

TEST_F(RewardUITest, RewardsArrivingWhileOneIsShownWaitAndEachCloseShowsTheNext) {
  int closed = 0;
  // Only this first reward brings a callback, yet it has to wait until the two queued behind it
  // are closed as well.
  CommonFunction::ShowReward({{EPropType::Tip, 2}}, "UI_juese_1", "", [&] { ++closed; });
  CommonFunction::ShowReward({{EPropType::Boom, 1}, {EPropType::Swap, 3}}, "0", "first extra");
  CommonFunction::ShowReward({{EPropType::Undo, 5}}, "", "second extra");
  ASSERT_TRUE(Showing("RewardUI"));
  EXPECT_EQ(ShownCounts(), (std::vector<std::string>{"2"}));
  // Three were requested and the first is on screen, which leaves two.
  EXPECT_EQ(reward()->WaitingCount(), 2u);

  Tap("RewardUI", "BG/BtnClose");
  EXPECT_TRUE(Showing("RewardUI"));
  EXPECT_EQ(ShownCounts(), (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(TextOf("RewardUI", "BG/Content"), "first extra");
  EXPECT_FALSE(Shown("RewardUI", "BG/DefaultContent"));

  Main::Instance().OnBackKey();  // as Collect
  EXPECT_EQ(ShownCounts(), (std::vector<std::string>{"5"}));
  // The queue is empty by now, but the last reward is still open.
  EXPECT_EQ(closed, 0) << "the callback waits for the final close";

  Tap("RewardUI", "BG/BtnClose");
  EXPECT_FALSE(Showing("RewardUI"));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(RewardCallbacks::Instance().CloseCallback) << "run once, then cleared";

  // Given without a callback: closed staying at 1 shows that the earlier one is not run a second
  // time.
  CommonFunction::ShowReward({{EPropType::Tip, 1}});
  Tap("RewardUI", "BG/BtnClose");
  EXPECT_EQ(closed, 1);
}

TEST_F(RewardUITest, FiveItemsShowTheFirstFourAndFewerHideTheRest) {
  // There are four slots, so the fifth entry, the Tip with 9, does not appear.
  CommonFunction::ShowReward({{EPropType::Tip, 1},
                              {EPropType::Boom, 2},
                              {EPropType::Undo, 3},
                              {EPropType::Swap, 4},
                              {EPropType::Tip, 9}});
  EXPECT_EQ(ShownCounts(), (std::vector<std::string>{"1", "2", "3", "4"}));
  // Kept as a reference across the next ShowReward: slot 0 is read again below and must have
  // changed from Tip to Undo.
  const auto& items = reward()->Items();
  EXPECT_EQ(items.PropItems()[3].IconType(), EPropType::Swap);
  Tap("RewardUI", "BG/BtnClose");

  CommonFunction::ShowReward({{EPropType::Undo, 7}});
  EXPECT_EQ(ShownCounts(), (std::vector<std::string>{"7"}));
  EXPECT_EQ(items.PropItems()[0].IconType(), EPropType::Undo) << "the slot's icon follows its prop";
  EXPECT_TRUE(Shown("RewardUI", "BG/DefaultContent")) << "no caption: the default one";
  EXPECT_FALSE(Shown("RewardUI", "BG/Content"));
}

TEST_F(RewardUITest, TheIconIsReplacedByANamedOneAndKeptForEmptyOrZero) {
  CommonFunction::ShowReward({{EPropType::Tip, 1}}, "UI_juese_1");
  Node* icon = Widget("RewardUI", "BG/Icon");
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->ChildrenSnapshot().size(), 1u);
  EXPECT_EQ(icon->ChildrenSnapshot()[0]->Name(), "UI_juese_1");
  Tap("RewardUI", "BG/BtnClose");
  for (const char* keep : {"", "0"}) {
    CommonFunction::ShowReward({{EPropType::Tip, 1}}, keep);
    // A replaced icon is removed only with the next frame, so the children are counted after one.
    Frame();
    ASSERT_EQ(icon->ChildrenSnapshot().size(), 1u) << "\"" << keep << "\"";
    EXPECT_EQ(icon->ChildrenSnapshot()[0]->Name(), "UI_juese_1");
    Tap("RewardUI", "BG/BtnClose");
  }
  CommonFunction::ShowReward({{EPropType::Tip, 1}}, "UI_FB_reward");
  Frame();  // the old instance is reaped
  ASSERT_EQ(icon->ChildrenSnapshot().size(), 1u);
  EXPECT_EQ(icon->ChildrenSnapshot()[0]->Name(), "UI_FB_reward");
}

TEST_F(RewardUITest, TheBackKeyClosesIt) {
  CommonFunction::ShowReward({{EPropType::Tip, 1}});
  // The open screen holds one back key entry, and closing must take it away again or the next
  // press would go to a closed screen.
  EXPECT_EQ(Main::Instance().KeyEscapeCount(), 1u);
  Main::Instance().OnBackKey();
  EXPECT_FALSE(Showing("RewardUI"));
  EXPECT_EQ(Main::Instance().KeyEscapeCount(), 0u);
}

class FlyPropTest : public RewardUITest {};

TEST_F(FlyPropTest, PropsReachTheStockOnlyWhenTheIconLandsOnItsButton) {
  // The game screen must be up first, because it registers the prop buttons the icons fly to.
  StartClassic();
  Node* from = Widget("GameUI", "Pause");
  ASSERT_NE(from, nullptr);
  ASSERT_NE(PropGiftManager::Instance().FlyItemNode(EPropType::Boom), nullptr)
      << "the game screen registered it";
  const int before = Count(EPropType::Boom);
  CommonFunction::FlyProps(from, EPropType::Boom, 2, "get", "achievement_Classic");
  ASSERT_TRUE(Showing("FlyPropUI"));
  auto* fly = UIManager::Instance().GetGameUI<FlyPropUI>();
  EXPECT_EQ(fly->FlyingCount(), 1u);
  for (int i = 0; i < 60; ++i) Frame();  // 1 s of the 1.3 s flight
  EXPECT_EQ(Count(EPropType::Boom), before);
  // Together with the 60 frames above this makes 90, or 1.5 s, which is past the 1.3 s landing.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Count(EPropType::Boom), before + 2);
  EXPECT_EQ(fly->FlyingCount(), 0u);
  // The stock and the label on the game screen's button must change together.
  EXPECT_EQ(TextOf("GameUI", "NormalBtn/TipGroup/BoomCount"), std::to_string(before + 2));
}

TEST_F(FlyPropTest, NothingFliesWithoutPropsOrStartAndACutShortFlightStillGives) {
  StartClassic();
  Node* from = Widget("GameUI", "Pause");
  // An amount of zero and a missing start node are each refused before the flight screen opens.
  CommonFunction::FlyProps(from, EPropType::Tip, 0, "get", "x");
  CommonFunction::FlyProps(nullptr, EPropType::Tip, 3, "get", "x");
  EXPECT_FALSE(Showing("FlyPropUI"));

  const int before = Count(EPropType::Swap);
  CommonFunction::FlyProps(from, EPropType::Swap, 1, "get", "x");
  CommonFunction::FlyProps(from, EPropType::Swap, 2, "get", "x");
  // Five frames are under a tenth of a second, so both icons are still in the air when the screen
  // is destroyed. Their 1 and 2 props must then arrive at once as 3.
  Frames(5);
  UIManager::Instance().DestroyGameUI("FlyPropUI");
  EXPECT_EQ(Count(EPropType::Swap), before + 3) << "nothing the player was shown is lost";
  // Long enough for both flights to have landed, had they still been running.
  Frames(90);
  EXPECT_EQ(Count(EPropType::Swap), before + 3) << "and nothing is given twice";
}

TEST_F(FlyPropTest, WithoutAGameScreenTheIconsStillLandAndGive) {
  UIManager::Instance().ShowGameUI("MenuUI");
  const int before = Count(EPropType::Undo);
  // Only the menu is open here, so there is no prop button to land on; the flight must still end
  // within 90 frames and give its prop.
  CommonFunction::FlyProps(Widget("MenuUI", "Classic"), EPropType::Undo, 1, "get", "x");
  Frames(90);
  EXPECT_EQ(Count(EPropType::Undo), before + 1);
}

}  // namespace
}  // namespace tenfold::test
