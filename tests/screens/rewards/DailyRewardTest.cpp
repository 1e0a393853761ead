// The daily reward: its day rules on a calendar the test sets, the row
// cycle, the screen's two ways to claim, and its place in the home screen's
// pop-up chain.
#include <gtest/gtest.h>

#include <vector>

#include "../ScreensFixture.h"
#include "foundation/CalendarClock.h"
#include "foundation/Main.h"
#include "platform/AdService.h"
#include "play/player/PlayerData.h"
#include "play/rewards/DailyRewardManager.h"
#include "play/rewards/RecommendModeManager.h"
#include "progress/config/ConfigManager.h"
#include "progress/config/DailyRewardData.h"
#include "progress/rewards/RewardGifts.h"
#include "screens/rewards/RewardUI.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

class DailyRewardTest : public ScreensFixture {
 protected:
  // A data folder that never had a daily reward, read again by the manager.
  void FreshRewardState() {
    tc.store.DeleteKey(DailyRewardManager::kDateKey);
    tc.store.DeleteKey(DailyRewardManager::kIndexKey);
    daily().Initialize();
  }
  DailyRewardManager& daily() { return DailyRewardManager::Instance(); }
  // The row ID given on that day, or 0 for none.
  uint32_t On(int year, int month, int day, int hour = 9) {
    const DailyRewardData* row = daily().TakeDueReward(MakeDateTime(year, month, day, hour));
    return row ? row->ID : 0;
  }
  int Count(EPropType type) { return PlayerData::Instance().GetPropCount(type); }
  std::vector<std::string> RewardCounts() {
    return UIManager::Instance().GetGameUI<RewardUI>()->Items().ShownTexts();
  }
};

TEST_F(DailyRewardTest, TheDayRulesGoByTheDayOfTheMonth) {
  struct Step {
    int month, day, hour;
    uint32_t row;  // 0: nothing due
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"first start on the 5th, then later that day", {{3, 5, 9, 1}, {3, 5, 22, 0}}},
      {"first start on the 1st gives nothing that day", {{3, 1, 9, 0}, {3, 1, 23, 0}, {3, 2, 0, 1}}},
      {"the same day of the next month gives nothing", {{3, 5, 9, 1}, {4, 5, 9, 0}, {4, 6, 9, 2}}},
      {"a calendar set back gives nothing", {{3, 5, 9, 1}, {2, 20, 9, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshRewardState();
    for (const Step& s : c.steps)
      EXPECT_EQ(On(2026, s.month, s.day, s.hour), s.row) << s.month << "/" << s.day;
  }
}

TEST_F(DailyRewardTest, SevenRewardDaysGiveTheSevenRowsAndTheCycleStartsAgain) {
  FreshRewardState();
  std::vector<uint32_t> rows;
  for (int day = 2; day <= 10; ++day) rows.push_back(On(2026, 3, day));
  EXPECT_EQ(rows, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 1, 2}));
  EXPECT_EQ(tc.store.GetInt(DailyRewardManager::kIndexKey, -1), 2);

  // A stored row past the end of a table that has become shorter starts again.
  tc.store.SetInt(DailyRewardManager::kIndexKey, 12);
  daily().Initialize();
  EXPECT_EQ(On(2026, 3, 11), 1u);
}

TEST_F(DailyRewardTest, CombiningAddsExtraCountsToTheFirstOfTheirPropAndChangesNeitherList) {
  const std::vector<ShopDataItem> normal = {{EPropType::Tip, 2}, {EPropType::Undo, 1}};
  const std::vector<ShopDataItem> extra = {{EPropType::Tip, 1}, {EPropType::Boom, 1}};
  EXPECT_EQ(CombineRewards(normal, extra),
            (std::vector<ShopDataItem>{{EPropType::Tip, 3}, {EPropType::Undo, 1}, {EPropType::Boom, 1}}));
  EXPECT_EQ(normal[0].num, 2);
  EXPECT_EQ(CombineRewards({}, extra), extra);
}

TEST_F(DailyRewardTest, ClaimingGivesTheNormalPropsAndTheRewardScreenListsThem) {
  const DailyRewardData* row = ConfigManager::Instance().DailyRewardConfig()->GetData(5);  // 2 tips, 1 undo
  ASSERT_NE(row, nullptr);
  UIManager::Instance().ShowGameUI("DailyRewardUI", {std::any(row)});
  EXPECT_FALSE(Shown("DailyRewardUI", "BG/ADReward")) << "no video on the desktop";
  EXPECT_FALSE(Shown("DailyRewardUI", "BG/AdvReward"));
  EXPECT_EQ(TextOf("DailyRewardUI", "BG/NorReward/Item1/Num"), "+2");
  const int tips = Count(EPropType::Tip), undos = Count(EPropType::Undo);
  Tap("DailyRewardUI", "BG/Normal");
  EXPECT_FALSE(Showing("DailyRewardUI"));
  ASSERT_TRUE(Showing("RewardUI"));
  EXPECT_EQ(RewardCounts(), (std::vector<std::string>{"2", "1"}));
  EXPECT_EQ(Count(EPropType::Tip), tips + 2);
  EXPECT_EQ(Count(EPropType::Undo), undos + 1);
}

TEST_F(DailyRewardTest, TheBackKeyClaimsTheNormalPropsInsteadOfLosingTheDay) {
  int exits = 0;
  Main::Instance().SetExitAction([&exits] { ++exits; });
  const DailyRewardData* row = ConfigManager::Instance().DailyRewardConfig()->GetData(5);  // 2 tips, 1 undo
  ASSERT_NE(row, nullptr);
  UIManager::Instance().ShowGameUI("MenuUI");
  UIManager::Instance().ShowGameUI("DailyRewardUI", {std::any(row)});
  const int tips = Count(EPropType::Tip);
  Main::Instance().OnBackKey();
  EXPECT_EQ(exits, 0) << "the game ended with the day's reward unclaimed";
  EXPECT_FALSE(Showing("DailyRewardUI"));
  EXPECT_EQ(Count(EPropType::Tip), tips + 2);
  EXPECT_TRUE(Showing("RewardUI"));
}

TEST_F(DailyRewardTest, WithAVideoOnOfferItGivesBothRowsCombined) {
  tc.store.SetInt(AdService::kGiftScenesKey, 1);  // let the stand-in offer the gift videos
  AdService::Instance().RefreshButtons();
  const DailyRewardData* row = ConfigManager::Instance().DailyRewardConfig()->GetData(5);
  UIManager::Instance().ShowGameUI("DailyRewardUI", {std::any(row)});
  ASSERT_TRUE(Shown("DailyRewardUI", "BG/ADReward"));
  EXPECT_TRUE(Shown("DailyRewardUI", "BG/AdvReward"));
  const int tips = Count(EPropType::Tip), undos = Count(EPropType::Undo), booms = Count(EPropType::Boom);
  Tap("DailyRewardUI", "BG/ADReward");
  Frames(3);  // the video's end, then one frame more
  ASSERT_TRUE(Showing("RewardUI"));
  EXPECT_EQ(RewardCounts(), (std::vector<std::string>{"3", "1", "1"}));
  EXPECT_EQ(Count(EPropType::Tip), tips + 3);
  EXPECT_EQ(Count(EPropType::Undo), undos + 1);
  EXPECT_EQ(Count(EPropType::Boom), booms + 1);
  EXPECT_EQ(row->NorRewardItems->front().num, 2) << "the table's row is not changed";
}

TEST_F(DailyRewardTest, TheMenuRecommendsOnlyAfterTheDailyRewardAndItsRewardScreenClose) {
  FreshRewardState();
  tc.store.SetInt("_playModeCount_Easy", 0);  // a mode never played: a recommendation is due
  RecommendModeManager::Instance().Initialize();
  UIManager::Instance().ShowGameUI("MenuUI");
  ASSERT_TRUE(Showing("DailyRewardUI"));
  Frames(3);
  EXPECT_FALSE(Showing("RecommendModeUI"));
  Tap("DailyRewardUI", "BG/Normal");
  Frames(3);
  ASSERT_TRUE(Showing("RewardUI"));
  EXPECT_FALSE(Showing("RecommendModeUI")) << "one pop-up at a time";
  Tap("RewardUI", "BG/BtnClose");
  EXPECT_TRUE(Showing("RecommendModeUI"));

  // Back on the menu the same day: nothing is due any more.
  Tap("RecommendModeUI", "Close");
  UIManager::Instance().CloseGameUI("MenuUI");
  UIManager::Instance().ShowGameUI("MenuUI");
  EXPECT_FALSE(Showing("DailyRewardUI"));
  EXPECT_FALSE(Showing("RecommendModeUI")) << "not again within 180 s";
}

}  // namespace
}  // namespace tenfold::test
