/*
 * Converts between calendar fields, local time points and the stored text form. The time points
 * carry no zone; the system's zone enters only in DateTimeNow, which takes its fields from
 * localtime_r and passes them to MakeDateTime. ParseDateTime checks layout, digits and ranges
 * before it builds a value, because MakeDateTime checks nothing itself.
 */
#include "foundation/DateTime.h"

#include <cstdio>
#include <ctime>

namespace tenfold {

using namespace std::chrono;

DateTime DateTimeMin() {
  return DateTime{local_days{year{1} / January / 1}};
}

DateTime MakeDateTime(int y, int mo, int d, int h, int mi, int s) {
  const local_days date{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}};
  // The time of day is added as durations, so hour 24 lands on midnight of the next day.
  return DateTime{date} + hours{h} + minutes{mi} + seconds{s};
}

DateTime DateTimeNow() {
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto micros = duration_cast<microseconds>(now.time_since_epoch()) % seconds{1};
  DateTime value = MakeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                local.tm_min, local.tm_sec);
  // The remainder is negative for a clock before 1970; adding a second turns -250000 into 750000
  // microseconds.
  return value + (micros.count() >= 0 ? micros : micros + seconds{1});
}

std::string FormatDateTime(DateTime value) {
  // floor rounds towards the earlier day, so the time of day left over is not negative even before
  // 1970.
  const auto date = floor<days>(value);
  const year_month_day ymd{date};
  const hh_mm_ss<seconds> time{floor<seconds>(value - date)};
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return buffer;
}

namespace {

// Reads exactly `width` decimal digits at `pos`.
bool ReadDigits(std::string_view text, std::size_t pos, std::size_t width, int& out) {
  if (pos + width > text.size()) return false;
  int value = 0;
  for (std::size_t i = pos; i < pos + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  // Written only on success, so a failed read leaves the caller's variable untouched.
  out = value;
  return true;
}

}  // namespace

// The length is tested first, which keeps the fixed positions after it in range.
std::optional<DateTime> ParseDateTime(std::string_view text) {
  // YYYY-MM-DD HH:MM:SS
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  int y, mo, d, h, mi, s;
  if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d) ||
      !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) || !ReadDigits(text, 17, 2, s)) {
    return std::nullopt;
  }
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // ok() refuses dates such as 2023-02-29. Year 0 is valid to chrono and needs its own test;
  // digits cannot give negatives, so the time fields need only upper limits.
  if (y < 1 || !ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return MakeDateTime(y, mo, d, h, mi, s);
}

}  // namespace tenfold
