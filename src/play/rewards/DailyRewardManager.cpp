#include "play/rewards/DailyRewardManager.h"

#include <any>
#include <string>

#include "foundation/CalendarClock.h"
#include "foundation/MDebug.h"
#include "progress/config/ConfigManager.h"
#include "progress/config/DailyRewardData.h"
#include "uikit/UIManager.h"

namespace tenfold {

void DailyRewardManager::Initialize() {
  _rewardIndex = std::make_unique<PrefsInt>(kIndexKey, 0);
  _rewardDate = std::make_unique<PrefsDateTime>(kDateKey, DateTimeMin());
}

const DailyRewardData* DailyRewardManager::TakeDueReward(DateTime now) {
  if (!_rewardIndex || !_rewardDate) return nullptr;
  const DateTime last = _rewardDate->Value();
  if (DayOfMonth(now) == DayOfMonth(last) || now <= last) return nullptr;

  DailyRewardDataConfig* table = ConfigManager::Instance().DailyRewardConfig();
  const int rows = table ? static_cast<int>(table->Count()) : 0;
  int key = _rewardIndex->Value() + 1;
  // A stored row beyond a table that has since become shorter starts the cycle again.
  if (key > rows || key < 1) key = 1;
  const DailyRewardData* row = table ? table->GetData(static_cast<uint32_t>(key)) : nullptr;
  if (!row) {
    // Nothing to offer: keep the day open rather than spend it on an empty screen.
    MDebug::LogError("[DailyRewardManager] the daily reward table has no row " + std::to_string(key));
    return nullptr;
  }
  _rewardIndex->SetValue(key >= rows ? 0 : key);
  _rewardDate->SetValue(now);
  return row;
}

bool DailyRewardManager::ShowDailyReward() {
  const DailyRewardData* row = TakeDueReward(CalendarClock::Instance().Now());
  if (!row) return false;
  UIManager::Instance().ShowGameUI(kScreenName, {std::any(row)});
  return true;
}

}  // namespace tenfold
