#include "board/deal/DailyDeal.h"

#include "board/deal/DealCheck.h"
#include "board/deal/DealGenerator.h"

namespace tenfold::DailyDeal {

DailyDealInfo For(const CalendarDate& date) {
  DailyDealInfo info;
  info.date = date;
  for (int k = 0; k < kMaxAttempts; ++k) {
    const uint32_t seed = static_cast<uint32_t>(
        SplitMix64(static_cast<uint64_t>(date.Number()) * 1000 + static_cast<uint64_t>(k)).Next());
    std::vector<int> digits = DealGenerator::Classic(seed);
    // The frozen check, never the solver: a past day keeps its deal.
    std::vector<EndlessMove> way = DealCheck::Clears(digits, kMaxAdds, kNodeBudget);
    if (way.empty()) continue;
    info.seed = seed;
    info.attempt = k;
    info.digits = std::move(digits);
    info.solution = std::move(way);
    return info;
  }
  // Not seen in practice (most deals clear within one add); the last seed's
  // deal is still a fair game, only without a certificate.
  info.seed = static_cast<uint32_t>(
      SplitMix64(static_cast<uint64_t>(date.Number()) * 1000 + kMaxAttempts - 1).Next());
  info.attempt = kMaxAttempts;
  info.digits = DealGenerator::Classic(info.seed);
  return info;
}

}  // namespace tenfold::DailyDeal
