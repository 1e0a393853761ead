#pragma once
// DailyRewardManager: decides when the daily reward is due and offers it on
// the home screen. The reward is due once per new day of the month: not on a
// day whose number equals the last reward's, nor at a moment not later than
// it. Each due day gives the next row of the daily reward table (IDs 1..n,
// then 1 again); the row given last and the date are stored.
//
// A consequence of comparing day numbers, kept as the game has always had
// it: the same day of the next month gives nothing, and the 1st gives
// nothing on a first start (the stored default is 1 January of year 1).
//
// Until Initialize (the start-up order) the manager offers nothing.
#include <memory>
#include <optional>

#include "foundation/DateTime.h"
#include "foundation/PrefsValue.h"
#include "foundation/Singleton.h"

namespace tenfold {

class DailyRewardData;

class DailyRewardManager : public Singleton<DailyRewardManager> {
 public:
  static constexpr const char* kIndexKey = "DailyRewardManager_rewardIndex";
  static constexpr const char* kDateKey = "DailyRewardManager_rewardDate";
  static constexpr const char* kScreenName = "DailyRewardUI";

  void Initialize() override;

  // When due: advances the stored row and date, shows "DailyRewardUI" with
  // the row and answers true.
  bool ShowDailyReward();
  // The same decision and bookkeeping without a screen: the row given now,
  // or nullptr when nothing is due (or the table lacks the row).
  const DailyRewardData* TakeDueReward(DateTime now);

  int RewardIndex() const { return _rewardIndex ? _rewardIndex->Value() : 0; }
  DateTime RewardDate() const { return _rewardDate ? _rewardDate->Value() : DateTimeMin(); }

 private:
  std::unique_ptr<PrefsInt> _rewardIndex;
  std::unique_ptr<PrefsDateTime> _rewardDate;
};

}  // namespace tenfold
