#include "board/deal/DailyStreak.h"

#include <algorithm>

namespace tenfold::DailyStreak {

int64_t DayNumber(const CalendarDate& date) {
  // Howard Hinnant's days-from-civil.
  const int y = date.year - (date.month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned mp = static_cast<unsigned>(date.month + (date.month > 2 ? -3 : 9));
  const unsigned doy = (153 * mp + 2) / 5 + static_cast<unsigned>(date.day) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<int64_t>(era) * 146097 + static_cast<int64_t>(doe) - 719468;
}

CalendarDate FromNumber(int yyyymmdd) {
  return {yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100};
}

CalendarDate FromDayNumber(int64_t days) {
  // Howard Hinnant's civil-from-days.
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(days - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

std::optional<CalendarDate> ParseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto number = [&text](std::size_t from, std::size_t count) {
    int n = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      n = n * 10 + (text[i] - '0');
    }
    return n;
  };
  const CalendarDate date{number(0, 4), number(5, 2), number(8, 2)};
  if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1) return std::nullopt;
  // 2026-02-30 comes back as another day.
  if (!(FromDayNumber(DayNumber(date)) == date)) return std::nullopt;
  return date;
}

void RecordClear(DailyStreakState& state, const CalendarDate& today) {
  const int number = today.Number();
  if (state.lastClearedDay == number) return;
  const bool nextDay =
      state.lastClearedDay != 0 && DayNumber(today) - DayNumber(FromNumber(state.lastClearedDay)) == 1;
  state.run = nextDay ? state.run + 1 : 1;
  state.lastClearedDay = number;
  state.best = std::max(state.best, state.run);
}

int Current(const DailyStreakState& state, const CalendarDate& today) {
  if (state.lastClearedDay == 0) return 0;
  const int64_t gap = DayNumber(today) - DayNumber(FromNumber(state.lastClearedDay));
  return gap == 0 || gap == 1 ? state.run : 0;
}

}  // namespace tenfold::DailyStreak
