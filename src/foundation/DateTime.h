#pragma once
// DateTime: a local calendar date and time of day, to the microsecond.
// Stored values write it as "YYYY-MM-DD HH:MM:SS" (local time, whole seconds),
// which ParseDateTime reads back. The range covers year 1 to 9999.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tenfold {

using DateTime = std::chrono::local_time<std::chrono::microseconds>;

// 0001-01-01 00:00:00, the default of a date-time that was never set.
DateTime DateTimeMin();
// The wall clock in local time (calendar dates only; game time is the clock).
DateTime DateTimeNow();
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// "YYYY-MM-DD HH:MM:SS"; fractions of a second are dropped.
std::string FormatDateTime(DateTime value);
// Strict reading of the form above; nullopt for anything else.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace tenfold
