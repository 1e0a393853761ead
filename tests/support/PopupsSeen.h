#pragma once
// For fixtures whose home screen must come up alone: the calendar stands on a
// fixed day, today's daily reward counts as taken and every mode as played a
// few times (last recommended today), so the menu's pop-up chain shows
// nothing. Call before the managers initialize. Header-only: only test
// programs that link the play layer include it.
#include <string>

#include "engine/core/SettingsStore.h"
#include "foundation/CalendarClock.h"
#include "foundation/DateTime.h"
#include "play/rewards/DailyRewardManager.h"
#include "play/rewards/RecommendModeManager.h"

namespace tenfold {

inline DateTime FixtureDay() {
  return MakeDateTime(2026, 3, 5, 12);
}

inline void PinDayWithPopupsSeen(ISettingsStore& store, DateTime day = FixtureDay()) {
  CalendarClock::Instance().SetNow(day);
  store.SetString(DailyRewardManager::kDateKey, FormatDateTime(day));
  store.SetString(RecommendModeManager::kDateKey, FormatDateTime(day).substr(0, 10));
  for (const char* mode : {"Classic", "Dynamic", "Survival", "Easy"})
    store.SetInt(std::string(RecommendModeManager::kCountKeyPrefix) + mode, 5);
}

}  // namespace tenfold
