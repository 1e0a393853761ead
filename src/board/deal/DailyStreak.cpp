/*
 * Turns dates into day counts, so that neighbouring days differ by 1 across month and year ends,
 * and uses that difference to extend, restart or report a streak.
 */
#include "board/deal/DailyStreak.h"

#include <algorithm>

#include "foundation/StoredNumbers.h"

namespace tenfold::DailyStreak {

int64_t DayNumber(const CalendarDate& date) {
  // Howard Hinnant's days-from-civil.
  const int y = date.year - (date.month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Counts months from March (0) to February (11), which puts the leap day at the end of the
  // counted year.
  const unsigned mp = static_cast<unsigned>(date.month + (date.month > 2 ? -3 : 9));
  const unsigned doy = (153 * mp + 2) / 5 + static_cast<unsigned>(date.day) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<int64_t>(era) * 146097 + static_cast<int64_t>(doe) - 719468;
}

CalendarDate FromNumber(int yyyymmdd) {
  return {yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100};
}

void RecordClear(DailyStreakState& state, const CalendarDate& today) {
  const int number = today.Number();
  if (state.lastClearedDay == number) return;
  const bool nextDay =
      state.lastClearedDay != 0 && DayNumber(today) - DayNumber(FromNumber(state.lastClearedDay)) == 1;
  state.run = nextDay ? SaturatingAdd(state.run, 1) : 1;
  state.lastClearedDay = number;
  state.best = std::max(state.best, state.run);
}

int Current(const DailyStreakState& state, const CalendarDate& today) {
  if (state.lastClearedDay == 0) return 0;
  const int64_t gap = DayNumber(today) - DayNumber(FromNumber(state.lastClearedDay));
  // A last clearing later than today gives a negative gap, which also answers 0.
  return gap == 0 || gap == 1 ? state.run : 0;
}

}  // namespace tenfold::DailyStreak
