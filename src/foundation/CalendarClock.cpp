/*
 * Reduces a moment to its calendar day; floor rounds down, so moments before the epoch stay on
 * their own day too.
 */
#include "foundation/CalendarClock.h"

namespace tenfold {

using namespace std::chrono;

int DayNumber(DateTime value) {
  const year_month_day ymd{floor<days>(value)};
  return static_cast<int>(ymd.year()) * 10000 + static_cast<int>(static_cast<unsigned>(ymd.month())) * 100 +
         static_cast<int>(static_cast<unsigned>(ymd.day()));
}

DateTime StartOfDay(DateTime value) {
  return DateTime{floor<days>(value)};
}

}  // namespace tenfold
