// The daily reward: its calendar-day rules on a calendar the test sets, the
// day spent only by a claim, the row cycle and the screen's claim (its place
// among the home screen's pop-ups: HomePopupsTest).
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "../ScreensFixture.h"
#include "foundation/CalendarClock.h"
#include "foundation/Main.h"
#include "play/player/PlayerData.h"
#include "play/rewards/DailyRewardManager.h"
#include "play/rewards/RecommendModeManager.h"
#include "progress/config/ConfigManager.h"
#include "progress/config/DailyRewardData.h"
#include "screens/rewards/RewardUI.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

// Drives the daily reward manager with chosen dates, then the reward screen with taps and the back
// key. The tests write or delete the manager's two stored keys and call Initialize so that it
// reads them. On then takes a reward directly for a date, while the screen tests set CalendarClock
// or hand the view a row. The stored date tells whether a day is spent and the stored index how
// far the row cycle has come, so each take changes what the next one finds.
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
    // Takes as well as looks: a second call for the same day gives 0, whatever the hour. DueReward
    // is the call that looks without spending the day.
    const DailyRewardData* row = daily().TakeDueReward(MakeDateTime(year, month, day, hour));
    return row ? row->ID : 0;
  }
  int Count(EPropType type) { return PlayerData::Instance().GetPropCount(type); }
  std::vector<std::string> RewardCounts() {
    // The reward screen must be open before this is called; the claim test asserts that first.
    return UIManager::Instance().GetGameUI<RewardUI>()->Items().ShownTexts();
  }
};

TEST_F(DailyRewardTest, TheRewardIsDueOnEveryLaterCalendarDay) {
  struct Step {
    int year, month, day, hour;
    uint32_t row;  // 0: nothing due
  };
  struct Case {
    const char* name;
    const char* storedDate;  // nullptr: never rewarded
    // Rows given so far, so 3 makes row 4 the next one. Used only when storedDate is set.
    int storedIndex;
    std::vector<Step> steps;
  };
  // Due means another calendar day, not 24 hours: 23:00 on 31 January gives row 1 and midnight, an
  // hour later, row 2. With the clock set back from 5 March to 20 February, that day gives
  // nothing, yet the 21st gives row 2 although it is still before 5 March. INT_MAX stands for a
  // count that cannot be raised by one without overflow; it and -5 both lead to row 1.
  const std::vector<Case> cases = {
      {"first start on the 5th, then later that day", nullptr, 0, {{2026, 3, 5, 9, 1}, {2026, 3, 5, 22, 0}}},
      {"a first start on the 1st gives the reward too", nullptr, 0,
       {{2026, 3, 1, 9, 1}, {2026, 3, 1, 23, 0}, {2026, 3, 2, 0, 2}}},
      {"the same day of the next month", nullptr, 0, {{2026, 3, 5, 9, 1}, {2026, 4, 5, 9, 2}}},
      {"across a month boundary at midnight", nullptr, 0, {{2026, 1, 31, 23, 1}, {2026, 2, 1, 0, 2}}},
      {"across a year boundary", nullptr, 0, {{2026, 12, 31, 23, 1}, {2027, 1, 1, 0, 2}, {2027, 1, 1, 8, 0}}},
      {"the same day of the next year", nullptr, 0, {{2026, 3, 5, 9, 1}, {2027, 3, 5, 9, 2}}},
      {"a clock set back gives nothing that day and carries on the next", nullptr, 0,
       {{2026, 3, 5, 9, 1}, {2026, 2, 20, 9, 0}, {2026, 2, 20, 23, 0}, {2026, 2, 21, 9, 2}}},
      {"a stored date after today counts as today", "2031-07-01 10:00:00", 3,
       {{2026, 3, 5, 9, 0}, {2026, 3, 6, 9, 4}}},
      {"a damaged row count starts the cycle again", "2026-03-01 10:00:00", INT_MAX, {{2026, 3, 5, 9, 1}}},
      {"a negative row count starts the cycle again", "2026-03-01 10:00:00", -5, {{2026, 3, 5, 9, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture and its store, so the dates taken in one case would otherwise
    // decide what is due in the next.
    FreshRewardState();
    if (c.storedDate) {
      tc.store.SetString(DailyRewardManager::kDateKey, c.storedDate);
      tc.store.SetInt(DailyRewardManager::kIndexKey, c.storedIndex);
      daily().Initialize();
    }
    // The steps run in order on the state the earlier ones left, so a wrong take also shows in the
    // steps after it.
    for (const Step& s : c.steps)
      EXPECT_EQ(On(s.year, s.month, s.day, s.hour), s.row) << s.year << "-" << s.month << "-" << s.day;
  }
}

TEST_F(DailyRewardTest, TheDayIsSpentWhenTheRewardIsClaimedNotWhenItIsOffered) {
  FreshRewardState();
  CalendarClock::Instance().SetNow(MakeDateTime(2026, 3, 5, 9));
  UIManager::Instance().ShowGameUI("MenuUI");
  ASSERT_TRUE(Showing("DailyRewardUI"));
  EXPECT_FALSE(tc.store.HasKey(DailyRewardManager::kDateKey)) << "offering spent the day";

  // The game closed on the reward screen: the next start offers the same row.
  daily().Initialize();
  const DailyRewardData* due = daily().DueReward(MakeDateTime(2026, 3, 5, 10));
  ASSERT_NE(due, nullptr);
  EXPECT_EQ(due->ID, 1u);

  // The screen offered at 9:00 is still open. The date stored below must be the moment of the
  // claim, 11:00, not that of the offer.
  CalendarClock::Instance().SetNow(MakeDateTime(2026, 3, 5, 11));
  Tap("DailyRewardUI", "BG/Normal");
  EXPECT_EQ(tc.store.GetString(DailyRewardManager::kDateKey, ""), "2026-03-05 11:00:00");
  EXPECT_EQ(tc.store.GetInt(DailyRewardManager::kIndexKey, -1), 1);
  EXPECT_EQ(daily().DueReward(MakeDateTime(2026, 3, 5, 23)), nullptr);
}

TEST_F(DailyRewardTest, SevenRewardDaysGiveTheSevenRowsAndTheCycleStartsAgain) {
  FreshRewardState();
  std::vector<uint32_t> rows;
  // The 2nd to the 8th give rows 1 to 7, the 9th and 10th rows 1 and 2, which leaves the stored
  // index at 2.
  for (int day = 2; day <= 10; ++day) rows.push_back(On(2026, 3, day));
  EXPECT_EQ(rows, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 1, 2}));
  EXPECT_EQ(tc.store.GetInt(DailyRewardManager::kIndexKey, -1), 2);

  // A stored row past the end of a table that has become shorter starts again.
  tc.store.SetInt(DailyRewardManager::kIndexKey, 12);
  daily().Initialize();
  EXPECT_EQ(On(2026, 3, 11), 1u);
}

TEST_F(DailyRewardTest, ClaimingGivesTheNormalPropsAndTheRewardScreenListsThem) {
  const DailyRewardData* row = ConfigManager::Instance().DailyRewardConfig()->GetData(5);  // 2 tips, 1 undo
  ASSERT_NE(row, nullptr);
  // Handing over the row skips the question whether a reward is due, so this test needs no date.
  // Row 5 holds two kinds of prop in different amounts, which lets the list's order be checked.
  UIManager::Instance().ShowGameUI("DailyRewardUI", DailyRewardUIArgs{row});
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
  // Counts exits instead of ending the program, so the test can tell whether the back key got past
  // the reward screen.
  Main::Instance().SetExitAction([&exits] { ++exits; });
  const DailyRewardData* row = ConfigManager::Instance().DailyRewardConfig()->GetData(5);  // 2 tips, 1 undo
  ASSERT_NE(row, nullptr);
  UIManager::Instance().ShowGameUI("MenuUI");
  UIManager::Instance().ShowGameUI("DailyRewardUI", DailyRewardUIArgs{row});
  const int tips = Count(EPropType::Tip);
  // Must end as a tap on BG/Normal does: the props given and their list opened.
  Main::Instance().OnBackKey();
  EXPECT_EQ(exits, 0) << "the game ended with the day's reward unclaimed";
  EXPECT_FALSE(Showing("DailyRewardUI"));
  EXPECT_EQ(Count(EPropType::Tip), tips + 2);
  EXPECT_TRUE(Showing("RewardUI"));
}

}  // namespace
}  // namespace tenfold::test
