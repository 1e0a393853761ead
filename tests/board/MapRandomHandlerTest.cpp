#include "board/MapRandomHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "support/TestContext.h"

namespace tenfold {
namespace {

constexpr int N = MapRandomHandler::Count;

// Reference model of adjacency on the 27-position opening: ±1 wraps around the
// ring of positions, ±9 does not.
std::vector<int> Neighbours(int p) {
  std::vector<int> result = {(p + 1) % N, (p + N - 1) % N};
  if (p + 9 < N) result.push_back(p + 9);
  if (p - 9 >= 0) result.push_back(p - 9);
  return result;
}

bool Adjacent(int a, int b) {
  const auto n = Neighbours(a);
  return std::find(n.begin(), n.end(), b) != n.end();
}

bool Matches(int a, int b) {
  return a == b || a + b == 10;
}

bool HasMatchingNeighbour(const std::vector<int>& digits, int p) {
  for (int q : Neighbours(p)) {
    if (Matches(digits[p], digits[q])) return true;
  }
  return false;
}

// Digits 1 to 4 coloured so that no two adjacent positions are equal; no two of
// them add up to 10, so this opening has no pair at all.
std::array<int, N> NoPairBoard() {
  std::array<int, N> digits{};
  for (int p = 0; p < N; ++p) digits[p] = (p + 2 * (p / 9)) % 4 + 1;
  return digits;
}

void ExpectPairsAreRealAndDisjoint() {
  const auto& pairs = MapRandomHandler::CanMergeIndex();
  const auto& digits = MapRandomHandler::Numbers();
  ASSERT_EQ(pairs.size() % 2, 0u);
  std::vector<int> seen;
  for (std::size_t k = 0; k + 1 < pairs.size(); k += 2) {
    EXPECT_TRUE(Adjacent(pairs[k], pairs[k + 1])) << pairs[k] << "/" << pairs[k + 1];
    EXPECT_TRUE(Matches(digits[pairs[k]], digits[pairs[k + 1]])) << pairs[k] << "/" << pairs[k + 1];
    seen.push_back(pairs[k]);
    seen.push_back(pairs[k + 1]);
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "a position is in two pairs";
}

class MapRandomHandlerTest : public ::testing::Test {
 protected:
  TestContext t;
};

TEST_F(MapRandomHandlerTest, PlainDrawTakesTwentySevenDigitsFromThePool) {
  for (int run = 0; run < 50; ++run) {
    const std::vector<int>& digits = MapRandomHandler::GetRandomMap(-1);
    ASSERT_EQ(digits.size(), static_cast<std::size_t>(N));
    std::array<int, 10> count{};
    for (int d : digits) {
      ASSERT_GE(d, 1);
      ASSERT_LE(d, 9);
      ++count[d];
    }
    for (int d = 1; d <= 9; ++d) EXPECT_LE(count[d], 8) << "digit " << d;
    // Every call answers the same array.
    EXPECT_EQ(&digits, &MapRandomHandler::GetRandomMap(-1));
  }
}

TEST_F(MapRandomHandlerTest, GreedyPairingFollowsTheNeighbourRule) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> digits;  // (position, digit) over the no-pair board
    std::vector<int> pairs;
  };
  const Case cases[] = {
      {"no pair", {}, {}},
      {"wrap-around 26/0", {{0, 3}, {26, 7}}, {0, 26}},
      {"row end 8 and row start 9", {{8, 5}, {9, 5}}, {8, 9}},
      {"column below", {{4, 5}, {13, 5}}, {4, 13}},
      {"no wrap down the column 24/6", {{24, 5}, {6, 5}}, {}},
      {"no wrap up the column 2/20", {{2, 5}, {20, 5}}, {}},
      {"a digit matching two neighbours counts once", {{10, 5}, {11, 5}, {12, 5}}, {10, 11}},
      {"next before previous", {{0, 5}, {1, 5}, {26, 5}}, {0, 1}},
      {"sideways before the column", {{1, 5}, {10, 5}, {19, 5}}, {1, 10}},
  };
  for (const auto& c : cases) {
    auto digits = NoPairBoard();
    for (const auto& [p, d] : c.digits) digits[p] = d;
    MapRandomHandler::SetNumbers(digits);
    MapRandomHandler::SetMergeList();
    EXPECT_EQ(MapRandomHandler::CanMergeIndex(), c.pairs) << c.name;
    // Every position is either paired or unpaired, never both.
    EXPECT_EQ(MapRandomHandler::CanMergeIndex().size() + MapRandomHandler::NoMergeIndex().size(),
              static_cast<std::size_t>(N))
        << c.name;
  }
}

TEST_F(MapRandomHandlerTest, TooManyPairsAreBrokenAndNoChangedDigitMatchesANeighbour) {
  std::array<int, N> fives{};
  fives.fill(5);
  for (int target : {0, 2, 5, 12}) {
    MapRandomHandler::SetNumbers(fives);
    MapRandomHandler::SetMergeList();
    const int pairs = MapRandomHandler::PairCount();
    ASSERT_EQ(pairs, 13);
    MapRandomHandler::FixedMergeCount = target;
    Log::ScopedCapture log;
    MapRandomHandler::AmendMergeList();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    const auto& changed = MapRandomHandler::DealingIndex();
    EXPECT_EQ(changed.size(), static_cast<std::size_t>(2 * (pairs - target)));
    const auto& digits = MapRandomHandler::Numbers();
    for (int p : changed) EXPECT_FALSE(HasMatchingNeighbour(digits, p)) << "target " << target << " at " << p;
  }

  // The same on random draws, adjusted down to small targets.
  for (int run = 0; run < 200; ++run) {
    const int target = run % 4;
    const std::vector<int> drawn = MapRandomHandler::GetRandomMap(-1);
    MapRandomHandler::SetNumbers(drawn);
    MapRandomHandler::SetMergeList();
    const int pairs = MapRandomHandler::PairCount();
    if (pairs <= target) continue;
    MapRandomHandler::FixedMergeCount = target;
    MapRandomHandler::AmendMergeList();
    const auto& digits = MapRandomHandler::Numbers();
    ASSERT_EQ(MapRandomHandler::DealingIndex().size(), static_cast<std::size_t>(2 * (pairs - target)));
    for (int p : MapRandomHandler::DealingIndex()) EXPECT_FALSE(HasMatchingNeighbour(digits, p)) << p;
  }
  // Through the public entry point the target is remembered.
  MapRandomHandler::GetRandomMap(2);
  EXPECT_EQ(MapRandomHandler::FixedMergeCount, 2);
}

TEST_F(MapRandomHandlerTest, TooFewPairsAreAddedUpToTheTarget) {
  // From an opening without pairs any target up to 7 is reachable: the loop only
  // stops early when every unpaired position is walled in by pairs, and 14 walled-in
  // positions would need more pair neighbours than 12 paired positions have.
  for (int target : {1, 5, 7}) {
    for (int run = 0; run < 30; ++run) {
      MapRandomHandler::SetNumbers(NoPairBoard());
      MapRandomHandler::SetMergeList();
      ASSERT_EQ(MapRandomHandler::PairCount(), 0);
      MapRandomHandler::FixedMergeCount = target;
      MapRandomHandler::AmendMergeList();
      EXPECT_EQ(MapRandomHandler::PairCount(), target);
      ExpectPairsAreRealAndDisjoint();
      // Only the second position of each new pair was changed.
      EXPECT_EQ(MapRandomHandler::DealingIndex().size(), static_cast<std::size_t>(target));
    }
  }

  // Random draws: the target is reached, or the loop ran out of unpaired positions.
  for (int run = 0; run < 200; ++run) {
    const int target = 5 + run % 8;
    const std::vector<int> drawn = MapRandomHandler::GetRandomMap(-1);
    MapRandomHandler::SetNumbers(drawn);
    MapRandomHandler::SetMergeList();
    if (MapRandomHandler::PairCount() >= target) continue;
    MapRandomHandler::FixedMergeCount = target;
    MapRandomHandler::AmendMergeList();
    const int pairs = MapRandomHandler::PairCount();
    if (pairs < target) {
      EXPECT_LT(MapRandomHandler::NoMergeIndex().size(), 2u) << "stopped early with " << pairs;
    }
    ExpectPairsAreRealAndDisjoint();
  }
}

TEST_F(MapRandomHandlerTest, EqualCountChangesNothing) {
  auto digits = NoPairBoard();
  digits[0] = 3;
  digits[26] = 7;
  MapRandomHandler::SetNumbers(digits);
  MapRandomHandler::SetMergeList();
  MapRandomHandler::FixedMergeCount = 1;
  MapRandomHandler::AmendMergeList();
  EXPECT_TRUE(MapRandomHandler::DealingIndex().empty());
  EXPECT_TRUE(std::equal(digits.begin(), digits.end(), MapRandomHandler::Numbers().begin()));
}

TEST_F(MapRandomHandlerTest, ChangeNumberToAloneAvoidsEveryNeighbourDigitAndItsComplement) {
  auto digits = NoPairBoard();
  // Position 10's neighbours: 11, 9, 19, 1.
  digits[11] = 1;
  digits[9] = 2;
  digits[19] = 3;
  digits[1] = 5;
  MapRandomHandler::SetNumbers(digits);
  for (int run = 0; run < 30; ++run) {
    MapRandomHandler::ChangeNumberToAlone(10);
    const int d = MapRandomHandler::Numbers()[10];
    // 1, 9, 2, 8, 3, 7 and 5 are ruled out.
    EXPECT_TRUE(d == 4 || d == 6) << d;
  }
}

}  // namespace
}  // namespace tenfold
