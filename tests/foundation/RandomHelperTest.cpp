/*
 * Exercises random selection and shuffling, both uniform and weighted. Results are random, so most
 * checks look at properties that hold for any draw, such as no repeats, the same members as the
 * input or untouched slots. Where weights matter, many draws are counted and the share is compared
 * with the expected ratio within a tolerance. The fixture reseeds the context's generator before
 * each test, so these shares do not vary from run to run.
 */
#include "foundation/RandomHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "support/TestContext.h"

namespace tenfold::randtest {

struct Item : IRandomObject {
  explicit Item(int w) { Weight = w; }
};

// The result points into the given vector, so that vector must outlive it and must not grow or be
// reassigned meanwhile.
std::vector<Item*> Pointers(std::vector<Item>& items) {
  std::vector<Item*> out;
  for (Item& i : items) out.push_back(&i);
  return out;
}

class RandomHelperTest : public ::testing::Test {
 protected:
  TestContext t;
  void SetUp() override { t.ctx.ReseedGlobalRandom(20240305); }
};

TEST_F(RandomHelperTest, RandomArrayDrawsEachPoolElementAtMostOnce) {
  std::vector<int> pool(72);
  std::iota(pool.begin(), pool.end(), 100);
  for (int round = 0; round < 20; ++round) {
    std::vector<int> result(27, -1);
    RandomHelper::GetRandomArray(pool, result);
    const std::set<int> distinct(result.begin(), result.end());
    // The pool holds 100 to 171 and the result starts as 27 times -1. A repeated draw would shrink
    // the set, and an unfilled slot would show up as a value below 100.
    EXPECT_EQ(distinct.size(), 27u);
    EXPECT_GE(*distinct.begin(), 100);
    EXPECT_LE(*distinct.rbegin(), 171);
  }
}

TEST_F(RandomHelperTest, RandomArrayLeavesSlotsBeyondTheListUntouched) {
  const std::vector<int> pool = {1, 2, 3};
  std::vector<int> result(5, -1);
  RandomHelper::GetRandomArray(pool, result);
  // Three values can fill only the first three of five slots. Their order is random, so they are
  // sorted before the comparison.
  std::vector<int> head(result.begin(), result.begin() + 3);
  std::sort(head.begin(), head.end());
  EXPECT_EQ(head, pool);
  EXPECT_EQ(result[3], -1);
  EXPECT_EQ(result[4], -1);

  std::vector<int> untouched(2, -1);
  RandomHelper::GetRandomArray({}, untouched);
  EXPECT_EQ(untouched, (std::vector<int>{-1, -1}));
}

TEST_F(RandomHelperTest, RandomListIsAPermutationAndLeavesTheInputAlone) {
  const std::vector<int> digits = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::set<std::vector<int>> orders;
  for (int round = 0; round < 20; ++round) {
    std::vector<int> input = digits;
    std::vector<int> shuffled = RandomHelper::GetRandomList(input);
    EXPECT_EQ(input, digits);
    orders.insert(shuffled);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, digits);
  }
  // Nine digits have 362880 orders, so twenty equal results would mean that nothing was shuffled.
  EXPECT_GT(orders.size(), 1u);  // it does shuffle
  EXPECT_TRUE(RandomHelper::GetRandomList(std::vector<int>{}).empty());
}

TEST_F(RandomHelperTest, WeightedListWithCountZeroOrAllGivesTheItemsAsTheyAre) {
  std::vector<Item> items = {Item(1), Item(5), Item(2)};
  const std::vector<Item*> list = Pointers(items);
  // A count of 0 means the whole list, and so does a count equal to or above its size of 3. In
  // those cases the order is kept as well.
  EXPECT_EQ(RandomHelper::GetRandomList(list, 0), list);
  EXPECT_EQ(RandomHelper::GetRandomList(list, 3), list);
  EXPECT_EQ(RandomHelper::GetRandomList(list, 7), list);

  const std::vector<Item*> two = RandomHelper::GetRandomList(list, 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(two[0], two[1]);
  for (Item* p : two) EXPECT_NE(std::find(list.begin(), list.end(), p), list.end());
}

TEST_F(RandomHelperTest, WeightedSinglePick) {
  std::vector<Item> zeros = {Item(0), Item(0), Item(0)};
  // With a total weight of zero there is nothing to draw by, and the last item is returned.
  EXPECT_EQ(RandomHelper::GetRandomOne_TrueRatio(Pointers(zeros)), &zeros[2]);
  EXPECT_EQ(RandomHelper::GetRandomOne_TrueRatio(std::vector<Item*>{}), nullptr);

  std::vector<Item> one = {Item(0), Item(5), Item(0)};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomHelper::GetRandomOne_TrueRatio(Pointers(one)), &one[1]);

  // Picks follow the weights: 1 against 3.
  std::vector<Item> pair = {Item(1), Item(3)};
  int heavy = 0;
  for (int i = 0; i < 4000; ++i) heavy += RandomHelper::GetRandomOne_TrueRatio(Pointers(pair)) == &pair[1];
  // Weight 3 out of a total of 4 gives 0.75, about 3000 of 4000 picks. The tolerance allows 160
  // picks either way.
  EXPECT_NEAR(heavy / 4000.0, 0.75, 0.04);
}

TEST_F(RandomHelperTest, WeightedOrderNeverPutsAZeroWeightBeforeAPositiveOne) {
  std::vector<Item> items = {Item(0), Item(3), Item(0), Item(1), Item(0)};
  const std::vector<Item*> list = Pointers(items);
  int threeFirst = 0;
  for (int round = 0; round < 400; ++round) {
    const std::vector<Item*> order = RandomHelper::GetRandomList_TrueRatio(list);
    ASSERT_EQ(order.size(), list.size());
    EXPECT_GT(order[0]->Weight, 0);
    EXPECT_GT(order[1]->Weight, 0);
    // The weights 3 and 1 take the first two places in some order, which leaves the three zero
    // weights for the end.
    for (std::size_t i = 2; i < order.size(); ++i) EXPECT_EQ(order[i]->Weight, 0);
    // Sorting both pointer lists compares membership only: no item may be lost or repeated by the
    // reordering.
    std::vector<Item*> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<Item*> expected = list;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
    threeFirst += order[0] == &items[1];
  }
  // The first place goes to weight 3 with a chance of 3 in 4. The tolerance is wider than for
  // single picks because only 400 rounds are counted.
  EXPECT_NEAR(threeFirst / 400.0, 0.75, 0.08);
}

}  // namespace tenfold::randtest
