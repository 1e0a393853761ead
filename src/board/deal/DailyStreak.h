#pragma once
// DailyStreak: days in a row on which the daily deal was cleared, and the
// best such run. Fed the day of each clearing; a second clearing on the same
// day changes nothing, the next calendar day extends the run, a gap of a day
// or more starts a new run of 1. Current() asked on a later day answers 0
// once a whole day has been missed (today not yet cleared does not break it).
// The state is two dates and two counts, kept by the caller (the settings).
#include "board/deal/DailyDeal.h"

namespace tenfold {

struct DailyStreakState {
  int lastClearedDay = 0;  // yyyymmdd, 0: never
  int run = 0;
  int best = 0;
};

namespace DailyStreak {

// Days since 1970-01-01 of a calendar date (proleptic Gregorian).
int64_t DayNumber(const CalendarDate& date);
CalendarDate FromNumber(int yyyymmdd);

void RecordClear(DailyStreakState& state, const CalendarDate& today);
int Current(const DailyStreakState& state, const CalendarDate& today);

}  // namespace DailyStreak
}  // namespace tenfold
