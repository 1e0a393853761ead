/*
 * Rounds a time down to whole days, which also holds for dates before 1970.
 */
#include "foundation/CalendarClock.h"

namespace tenfold {

using namespace std::chrono;

unsigned DayOfMonth(DateTime value) {
  return static_cast<unsigned>(year_month_day{floor<days>(value)}.day());
}

DateTime StartOfDay(DateTime value) {
  return DateTime{floor<days>(value)};
}

}  // namespace tenfold
