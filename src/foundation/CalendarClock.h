#pragma once
// CalendarClock: today's date and time for the features that go by the
// calendar (the daily reward, the recommendation's days, the rating prompt's
// day). It reads the wall clock in local time unless a fixed
// moment was set: tests stand on the 1st, the 5th or the next month with it,
// and the game binary's --today option pins the date for scripted runs.
// Game time never comes from here (that is the engine clock).
#include <optional>

#include "foundation/DateTime.h"
#include "foundation/Singleton.h"

namespace tenfold {

class CalendarClock : public Singleton<CalendarClock> {
 public:
  DateTime Now() const { return _fixed ? *_fixed : DateTimeNow(); }
  void SetNow(DateTime now) { _fixed = now; }
  void UseWallClock() { _fixed.reset(); }
  bool IsFixed() const { return _fixed.has_value(); }

 private:
  std::optional<DateTime> _fixed;
};

// The calendar day of a date as one number, yyyymmdd: two dates are the same
// day exactly when their numbers are equal, whatever month or year.
int DayNumber(DateTime value);
// The date at 00:00.
DateTime StartOfDay(DateTime value);

}  // namespace tenfold
