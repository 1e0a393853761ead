/*
 * Works out the due row from two stored values, the last row taken and the time it was taken.
 * DueReward compares calendar days and picks the row, ShowDailyReward passes it to the screen, and
 * TakeReward moves both values on. Until TakeReward runs, repeated calls on the same day offer the
 * same row.
 */
#include "play/rewards/DailyRewardManager.h"

#include <any>
#include <string>

#include "foundation/CalendarClock.h"
#include "foundation/MDebug.h"
#include "progress/config/ConfigManager.h"
#include "progress/config/DailyRewardData.h"
#include "uikit/UIManager.h"

namespace tenfold {

// Index 0 means the next row is 1, and the minimum date lies before any real day, so a first run
// has a reward due.
void DailyRewardManager::Initialize() {
  _rewardIndex = std::make_unique<PrefsInt>(kIndexKey, 0);
  _rewardDate = std::make_unique<PrefsDateTime>(kDateKey, DateTimeMin());
}

int DailyRewardManager::RowCount() const {
  const DailyRewardDataConfig* table = ConfigManager::Instance().DailyRewardConfig();
  return table ? static_cast<int>(table->Count()) : 0;
}

const DailyRewardData* DailyRewardManager::DueReward(DateTime now) {
  if (!_rewardIndex || !_rewardDate) return nullptr;
  // Both times are cut to the start of their day, so a reward taken at 23:50 is followed by one
  // due at 00:10.
  const DateTime today = StartOfDay(now);
  const DateTime lastDay = StartOfDay(_rewardDate->Value());
  if (lastDay > today) {
    MDebug::LogError("[DailyRewardManager] the last daily reward is dated " + FormatDateTime(_rewardDate->Value()) +
                     ", after today; counted as today");
    _rewardDate->SetValue(now);
    return nullptr;
  }
  if (lastDay == today) return nullptr;

  const int rows = RowCount();
  // The index is the ID last taken: with 7 rows, 3 leads to row 4, while 0 or 7 leads to row 1.
  const int index = _rewardIndex->Value();
  // A stored row beyond a table that has since become shorter (or a damaged
  // count) starts the cycle again; comparing first keeps index + 1 in range.
  const int key = index < 0 || index >= rows ? 1 : index + 1;
  DailyRewardDataConfig* table = ConfigManager::Instance().DailyRewardConfig();
  const DailyRewardData* row = table ? table->GetData(static_cast<uint32_t>(key)) : nullptr;
  // Nothing to offer: keep the day open rather than spend it on an empty screen.
  if (!row) MDebug::LogError("[DailyRewardManager] the daily reward table has no row " + std::to_string(key));
  return row;
}

void DailyRewardManager::TakeReward(const DailyRewardData& row, DateTime now) {
  if (!_rewardIndex || !_rewardDate) return;
  const int key = static_cast<int>(row.ID);
  // Taking the last row stores 0, so the cycle restarts: with 7 rows, row 6 stores 6 and row 7
  // stores 0.
  _rewardIndex->SetValue(key >= RowCount() ? 0 : key);
  _rewardDate->SetValue(now);
}

const DailyRewardData* DailyRewardManager::TakeDueReward(DateTime now) {
  const DailyRewardData* row = DueReward(now);
  if (row) TakeReward(*row, now);
  return row;
}

bool DailyRewardManager::ShowDailyReward() {
  const DailyRewardData* row = DueReward(CalendarClock::Instance().Now());
  if (!row) return false;
  UIManager::Instance().ShowGameUI(kScreenName, DailyRewardUIArgs{row});
  return true;
}

}  // namespace tenfold
