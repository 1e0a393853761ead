// The recommendation orders modes by how often they were played: stored
// counts, so the order holds at the ends of the int range too.
#include "play/rewards/RecommendModeManager.h"

#include <gtest/gtest.h>

#include <climits>

namespace tenfold {
namespace {

TEST(RecommendModeOrder, FewerPlaysComeFirstAtAnyCount) {
  auto data = [](int count) {
    RecommendModeData d;
    d.PlayCount = count;
    return d;
  };
  const std::pair<int, int> fewerThan[] = {{0, 1}, {-1, INT_MAX}, {INT_MIN, INT_MAX}, {INT_MIN, 0}, {INT_MAX - 1, INT_MAX}};
  for (const auto& [fewer, more] : fewerThan) {
    EXPECT_LT(data(fewer).CompareTo(data(more)), 0) << fewer << " vs " << more;
    EXPECT_GT(data(more).CompareTo(data(fewer)), 0) << more << " vs " << fewer;
  }
  EXPECT_EQ(data(INT_MAX).CompareTo(data(INT_MAX)), 0);
}

}  // namespace
}  // namespace tenfold
