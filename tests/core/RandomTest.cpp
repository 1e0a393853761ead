/*
 * Checks that the generator is repeatable for a given seed, keeps to its half-open ranges and gets
 * varying seeds from the system. Apart from the system seeds, the tests use fixed seeds, so a
 * failure repeats on the next run.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace tenfold {
namespace {

TEST(RandomTest, SameSeedGivesSameSequence) {
  Random a(1234), b(1234), c(1235);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    // One differing draw in the 100 is enough, since two seeds may well agree on single values.
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
  a.Reseed(1234);
  Random fresh(1234);
  EXPECT_EQ(a.Range(0, 1 << 30), fresh.Range(0, 1 << 30));
}

TEST(RandomTest, RangeStaysInBoundsAndCoversThem) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int x = random.Range(-3, 4);
    ASSERT_GE(x, -3);
    ASSERT_LT(x, 4);
    seen.insert(x);
  }
  // The half-open range from -3 to 4 holds -3, -2, -1, 0, 1, 2 and 3, which makes seven values.
  EXPECT_EQ(seen.size(), 7u);

  EXPECT_EQ(random.Range(5, 6), 5);
  EXPECT_EQ(random.Range(5, 5), 5) << "an empty range gives its minimum";
  EXPECT_EQ(random.Range(5, 2), 5);
  for (int i = 0; i < 100; ++i) {
    // The width of this range does not fit in an int.
    const int wide = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
  }
}

TEST(RandomTest, Value01IsInHalfOpenUnitInterval) {
  Random random(99);
  float lo = 1.f, hi = 0.f;
  for (int i = 0; i < 10000; ++i) {
    const float v = random.Value01();
    ASSERT_GE(v, 0.f);
    ASSERT_LT(v, 1.f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 0.01f);
  EXPECT_GT(hi, 0.99f);
}

TEST(RandomTest, SystemSeedsDiffer) {
  std::set<uint32_t> seeds;
  for (int i = 0; i < 4; ++i) seeds.insert(Random::SystemSeed());
  EXPECT_GT(seeds.size(), 1u);
}

}  // namespace
}  // namespace tenfold
