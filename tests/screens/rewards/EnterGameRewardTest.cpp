// The game-start gift with its late close button, and the note a used-up
// prop's "+" gives.
#include <gtest/gtest.h>

#include "../ScreensFixture.h"
#include "foundation/Main.h"
#include "platform/AdService.h"
#include "play/player/HintManager.h"
#include "play/player/PlayerData.h"
#include "screens/game/GameUI.h"
#include "screens/rewards/DelayShowBtnTool.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

// Checks the gift offered as a game starts: a stored setting decides whether StartClassic opens
// the offer, frames run until its close button shows, and the video button gives the props. The
// setting has to be written before StartClassic, because the offer is made during the start. The
// last test does without the offer and taps the button of a prop that has run out.
class EnterGameRewardTest : public ScreensFixture {};

TEST_F(EnterGameRewardTest, TheDesktopStartsGamesWithoutTheOffer) {
  StartClassic();
  EXPECT_TRUE(Showing("GameUI"));
  EXPECT_FALSE(Showing("EnterGameRewardUI")) << "the stand-in offers no gift videos";
}

TEST_F(EnterGameRewardTest, TheCloseButtonComesAfterTwoSecondsAndTheVideoGivesTheGift) {
  tc.store.SetInt(AdService::kGiftScenesKey, 1);
  StartClassic();
  ASSERT_TRUE(Showing("EnterGameRewardUI"));
  EXPECT_EQ(TextOf("EnterGameRewardUI", "BG/AdvReward/Item1/Num"), "+2");
  EXPECT_FALSE(Shown("EnterGameRewardUI", "BG/Close"));
  for (int i = 0; i < 110; ++i) Frame();  // 1.83 s
  EXPECT_FALSE(Shown("EnterGameRewardUI", "BG/Close"));
  // 125 frames in all, about 2.08 s, so the two checks lie on either side of the two seconds.
  for (int i = 0; i < 15; ++i) Frame();
  EXPECT_TRUE(Shown("EnterGameRewardUI", "BG/Close"));

  const int tips = PlayerData::Instance().GetPropCount(EPropType::Tip);
  const int undos = PlayerData::Instance().GetPropCount(EPropType::Undo);
  Tap("EnterGameRewardUI", "BG/ADReward");
  Frames(3);
  EXPECT_FALSE(Showing("EnterGameRewardUI"));
  EXPECT_EQ(PlayerData::Instance().GetPropCount(EPropType::Tip), tips + 2);
  EXPECT_EQ(PlayerData::Instance().GetPropCount(EPropType::Undo), undos + 1);
  EXPECT_EQ(HintManager::Instance().NeedShowInfo, Text(2013));
}

TEST_F(EnterGameRewardTest, TheBackKeyClosesItAtOnceAndTheWaitingButtonIsRestored) {
  tc.store.SetInt(AdService::kGiftScenesKey, 1);
  StartClassic();
  ASSERT_TRUE(Showing("EnterGameRewardUI"));
  // Used again after the screen has closed, so closing must keep the view's nodes alive.
  Node* close = Widget("EnterGameRewardUI", "BG/Close");
  EXPECT_TRUE(DelayShowBtnTool::Instance().IsWaiting(close));
  // No frames were run since the start, so the close button is still hidden and waiting.
  Main::Instance().OnBackKey();
  EXPECT_FALSE(Showing("EnterGameRewardUI"));
  EXPECT_FALSE(DelayShowBtnTool::Instance().IsWaiting(close));
  EXPECT_TRUE(close->ActiveSelf()) << "shown again, ready for the next offer";
  EXPECT_TRUE(Showing("GameUI")) << "the game screen stays";
}

TEST_F(EnterGameRewardTest, AUsedUpPropSaysWhereMoreComeFrom) {
  StartClassic();
  // The game screen is already open. The change by 0 leaves the count at 0, and the label must
  // read "+" right after it, with no frame run.
  PlayerData::Instance().BoomNum().SetNum(0);
  PlayerData::Instance().ChangeProp(EPropType::Boom, 0);
  EXPECT_EQ(TextOf("GameUI", "NormalBtn/TipGroup/BoomCount"), "+");
  Tap("GameUI", "NormalBtn/Boom");
  EXPECT_EQ(HintManager::Instance().NeedShowInfo, Text(PlayerData::kPropEmptyText));
  EXPECT_TRUE(Showing("HintUI"));
  // With no bomb left, the tap must not let the player go on to choose a target.
  EXPECT_FALSE(UIManager::Instance().GetGameUI<GameUI>()->IsChoosingBoom());
}

}  // namespace
}  // namespace tenfold::test
