#pragma once
// DailyDeal: the deal of a calendar day, the same for every player on every
// machine: a classic-rules opening (DealGenerator) kept only when the solver
// certifies it clearable within kMaxAdds adds.
//
// Day d (written yyyymmdd) tries the seeds SplitMix64(d * 1000 + k).Next()
// for k = 0, 1, 2 ... in turn and takes the first deal the solver clears
// within kMaxAdds adds and kNodeBudget positions (DealCheck, a search frozen
// as it was when the first deals were published, so the stronger solver
// never changes a past day's deal). The budget is a count of
// positions, never time, so a slow machine reaches the same verdicts.
#include <cstdint>
#include <vector>

#include "board/rules/EndlessState.h"

namespace tenfold {

struct CalendarDate {
  int year = 1970, month = 1, day = 1;
  int Number() const { return year * 10000 + month * 100 + day; }
  bool operator==(const CalendarDate&) const = default;
};

struct DailyDealInfo {
  CalendarDate date;
  uint32_t seed = 0;
  int attempt = 0;  // how many seeds were passed over
  std::vector<int> digits;
  std::vector<EndlessMove> solution;  // the certificate
};

namespace DailyDeal {

inline constexpr int kMaxAdds = 3;
inline constexpr int64_t kNodeBudget = 400'000;
inline constexpr int kMaxAttempts = 64;

DailyDealInfo For(const CalendarDate& date);

}  // namespace DailyDeal
}  // namespace tenfold
