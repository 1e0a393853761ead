#pragma once
// DailyRewardManager: decides when the daily reward is due and offers it on
// the home screen. The reward is due on any local calendar day after the one
// it was last taken on, whatever the day of the month. Each due day offers the
// next row of the daily reward table (IDs 1..n, then 1 again).
//
// The row and the date are stored when the player takes the reward (the
// screen's claim), not when it is offered: a game closed on the reward screen
// keeps the day's reward due. A stored date after today (a clock set back, a
// date from another device) counts as today, and is stored as today, so the
// rewards carry on from tomorrow instead of stopping until that date comes.
//
// Until Initialize (the start-up order) the manager offers nothing.
#include <memory>
#include <optional>

#include "foundation/DateTime.h"
#include "foundation/PrefsValue.h"
#include "foundation/Singleton.h"

namespace tenfold {

class DailyRewardData;

// The daily reward screen's arguments: the day's row of the reward table.
struct DailyRewardUIArgs {
  const DailyRewardData* day = nullptr;  // a table record: it lives as long as the run
};

class DailyRewardManager : public Singleton<DailyRewardManager> {
 public:
  static constexpr const char* kIndexKey = "DailyRewardManager_rewardIndex";
  static constexpr const char* kDateKey = "DailyRewardManager_rewardDate";
  static constexpr const char* kScreenName = "DailyRewardUI";

  void Initialize() override;

  // When due: shows "DailyRewardUI" with the row and answers true. Nothing is
  // stored until the screen's claim calls TakeReward.
  bool ShowDailyReward();
  // The row due at `now`, or nullptr when nothing is due (or the table lacks
  // the row). Stores nothing, except a stored date after today, which becomes
  // `now`.
  const DailyRewardData* DueReward(DateTime now);
  // The player took `row` at `now`: it becomes the row given last, and `now`
  // the day of the last reward.
  void TakeReward(const DailyRewardData& row, DateTime now);
  // DueReward and TakeReward in one: what a claim on the spot would give.
  const DailyRewardData* TakeDueReward(DateTime now);

  int RewardIndex() const { return _rewardIndex ? _rewardIndex->Value() : 0; }
  DateTime RewardDate() const { return _rewardDate ? _rewardDate->Value() : DateTimeMin(); }

 private:
  int RowCount() const;

  std::unique_ptr<PrefsInt> _rewardIndex;
  std::unique_ptr<PrefsDateTime> _rewardDate;
};

}  // namespace tenfold
