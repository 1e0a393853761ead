/*
 * Checks how the manager turns two stored counters into a pair target for each opening, and what
 * that leaves in the store and in the digits. The fixture supplies a fake remote setting, where 0
 * switches targets off and 1 switches them on, and tests that need a history write the counters
 * before asking for the manager. A start then raises the start count and, from the fourth on,
 * takes a point from the balance before the balance picks 7, 5 or 4 pairs. Wins feed the same
 * balance. The last tests cover seeded classic deals, which must be reproducible from their seed.
 */
#include "board/MapRandomManager.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

#include "board/MapRandomHandler.h"
#include "board/deal/DealGenerator.h"
#include "engine/core/Random.h"
#include "board/seams/BoardSeams.h"
#include "support/TestContext.h"

namespace tenfold {
namespace {

class FakeRemoteConfig final : public IRemoteConfigManager {
 public:
  int GetValueInt(const std::string& key) const override {
    // Any other key reads 0, so a test switches targets on through this one key alone.
    return key == "Difficulty_controller" ? difficulty : 0;
  }
  int difficulty = 0;
};

class MapRandomManagerTest : public ::testing::Test {
 protected:
  MapRandomManagerTest() { BoardSeams::Get().SetRemoteConfig(&remote); }
  // The seam holds a raw pointer to a member of this fixture, so it is cleared before that member
  // is destroyed.
  ~MapRandomManagerTest() override { BoardSeams::Get().SetRemoteConfig(nullptr); }

  TestContext t;
  FakeRemoteConfig remote;
};

TEST_F(MapRandomManagerTest, SettingOffGivesAPlainDrawAndKeepsTheCounters) {
  // A non-zero balance makes an unwanted charge visible: one charged start would leave -4.
  t.store.SetInt("_continuousResult", -3);
  auto& manager = MapRandomManager::Instance();
  for (int i = 0; i < 5; ++i) {
    const auto& digits = manager.GetRandomMap();
    EXPECT_EQ(manager.LastTarget(), -1);
    ASSERT_EQ(digits.size(), 27u);
    std::array<int, 10> count{};
    for (int d : digits) {
      ASSERT_GE(d, 1);
      ASSERT_LE(d, 9);
      ++count[d];
    }
    for (int d = 1; d <= 9; ++d) EXPECT_LE(count[d], 8);
    EXPECT_TRUE(MapRandomHandler::DealingIndex().empty());
  }
  // The count key was never written, so five starts with the setting off left no trace, not even a
  // stored zero.
  EXPECT_FALSE(t.store.HasKey("_startGameCount"));
  EXPECT_EQ(t.store.GetInt("_continuousResult"), -3);
}

TEST_F(MapRandomManagerTest, FirstThreeGeneratedStartsTargetSevenWhateverTheResults) {
  remote.difficulty = 1;
  auto& manager = MapRandomManager::Instance();
  for (int start = 1; start <= 3; ++start) {
    manager.GetRandomMap();
    EXPECT_EQ(manager.LastTarget(), 7) << start;
    EXPECT_EQ(MapRandomHandler::FixedMergeCount, 7);
    EXPECT_EQ(t.store.GetInt("_startGameCount"), start);
    manager.GameWin();
    manager.GameWin();
  }
  // Three rounds of two wins at 2 points give 12, which shows that the first three starts are
  // free. Had each cost a point, the total would be 10.
  EXPECT_EQ(t.store.GetInt("_continuousResult"), 12);
  manager.GetRandomMap();  // fourth start: the balance decides (12 - 1)
  EXPECT_EQ(manager.LastTarget(), 4);
  EXPECT_EQ(manager.ContinuousResult(), 11);
}

TEST_F(MapRandomManagerTest, BalanceChoosesTheTargetAfterTheFirstStarts) {
  remote.difficulty = 1;
  struct Case {
    int storedBalance;
    int balanceAfterStart;
    int target;
  };
  // The values sit on both sides of each boundary, judged after the start's own cost: 3 gives 4
  // pairs, 2 down to -2 gives 5, and -3 or less gives 7.
  const Case cases[] = {{4, 3, 4}, {3, 2, 5}, {-1, -2, 5}, {-2, -3, 7}, {-3, -4, 7}, {0, -1, 5}};
  for (const auto& c : cases) {
    TestContext fresh;
    // Registered again after the new context is built, so difficulty 1 is in force whatever that
    // setup did to the seams.
    BoardSeams::Get().SetRemoteConfig(&remote);
    // Three starts already counted make the next one the fourth, the first where the balance
    // decides.
    fresh.store.SetInt("_startGameCount", 3);
    fresh.store.SetInt("_continuousResult", c.storedBalance);
    auto& manager = MapRandomManager::Instance();
    manager.GetRandomMap();
    EXPECT_EQ(manager.LastTarget(), c.target) << c.storedBalance;
    EXPECT_EQ(fresh.store.GetInt("_continuousResult"), c.balanceAfterStart) << c.storedBalance;
    EXPECT_EQ(fresh.store.GetInt("_startGameCount"), 4);
  }
}

TEST_F(MapRandomManagerTest, CountersAtTheIntLimitsStayThere) {
  remote.difficulty = 1;
  {
    TestContext fresh;
    BoardSeams::Get().SetRemoteConfig(&remote);
    fresh.store.SetInt("_startGameCount", INT_MAX);
    // One more start would push both counters past the int range, which is undefined for signed
    // arithmetic, so they must hold still.
    fresh.store.SetInt("_continuousResult", INT_MIN);
    auto& manager = MapRandomManager::Instance();
    manager.GetRandomMap();
    EXPECT_EQ(fresh.store.GetInt("_startGameCount"), INT_MAX);
    EXPECT_EQ(fresh.store.GetInt("_continuousResult"), INT_MIN);
    EXPECT_EQ(manager.LastTarget(), 7) << "a long losing run gets the easiest target";
  }
  TestContext fresh;
  fresh.store.SetInt("_continuousResult", INT_MAX);
  MapRandomManager::Instance().GameWin();
  EXPECT_EQ(fresh.store.GetInt("_continuousResult"), INT_MAX);
}

TEST_F(MapRandomManagerTest, WinClearsADebtBeforeAddingTwo) {
  t.store.SetInt("_startGameCount", 3);
  t.store.SetInt("_continuousResult", -3);
  remote.difficulty = 1;
  auto& manager = MapRandomManager::Instance();
  manager.GetRandomMap();
  EXPECT_EQ(manager.ContinuousResult(), -4);
  EXPECT_EQ(manager.LastTarget(), 7);
  manager.GameWin();
  // The win lifts -4 to 0 first and then adds 2. Plain addition would give -2.
  EXPECT_EQ(manager.ContinuousResult(), 2);
  manager.GameWin();
  EXPECT_EQ(manager.ContinuousResult(), 4);
  EXPECT_EQ(t.store.GetInt("_continuousResult"), 4);

  // A win is recorded even while the setting is off; starts then cost nothing.
  remote.difficulty = 0;
  manager.GameWin();
  manager.GetRandomMap();
  EXPECT_EQ(manager.ContinuousResult(), 6);
  EXPECT_EQ(manager.StartGameCount(), 4);
}

TEST_F(MapRandomManagerTest, CountersPersistAcrossRuns) {
  remote.difficulty = 1;
  MapRandomManager::Instance().GetRandomMap();
  MapRandomManager::Instance().GameWin();
  {
    // A second context stands in for the next launch: only the two copied values carry over, so
    // the manager must take its state from the store.
    TestContext nextRun;
    nextRun.store.SetInt("_startGameCount", t.store.GetInt("_startGameCount"));
    nextRun.store.SetInt("_continuousResult", t.store.GetInt("_continuousResult"));
    auto& manager = MapRandomManager::Instance();
    EXPECT_EQ(manager.StartGameCount(), 1);
    EXPECT_EQ(manager.ContinuousResult(), 2);
  }
}

// A generated classic deal is its seed's deal (so its code gives it back)
// and holds the target's number of ready pairs, as the adjustment counts them.
TEST_F(MapRandomManagerTest, ClassicDealsAreTheirSeedsDealsWithTheTargetsPairs) {
  for (int target : {4, 5, 7}) {
    for (uint32_t run = 1; run <= 5; ++run) {
      // Each target and run gets its own fixed seed, for example 7923 for target 4 in run 1, so a
      // failure can be repeated.
      Random random(run * 7919 + static_cast<uint32_t>(target));
      const ClassicDeal deal = MapRandomManager::DealWithPairs(target, random);
      EXPECT_EQ(deal.digits, DealGenerator::Classic(deal.seed)) << "target " << target;
      EXPECT_EQ(MapRandomManager::PairCount(deal.digits), target) << "seed " << deal.seed;
    }
  }
  Random random(3);
  // Rebuilds the expected seed from an equal generator. The high half is drawn in its own
  // statement because the operands of | have no fixed evaluation order, and swapped draws would
  // give another seed.
  const uint32_t first = [] {
    Random again(3);
    const auto high = static_cast<uint32_t>(again.Range(0, 1 << 16));
    return high << 16 | static_cast<uint32_t>(again.Range(0, 1 << 16));
  }();
  EXPECT_EQ(MapRandomManager::DealWithPairs(-1, random).seed, first) << "no target: the first seed";
}

TEST_F(MapRandomManagerTest, ClassicDealFollowsTheDifficultyController) {
  remote.difficulty = 1;
  auto& manager = MapRandomManager::Instance();
  // With no stored counters this is start one, so the target is 7 and the deal must hold exactly
  // that many pairs.
  const ClassicDeal deal = manager.GetClassicDeal();
  EXPECT_EQ(manager.LastTarget(), 7);
  EXPECT_EQ(t.store.GetInt("_startGameCount"), 1);
  EXPECT_EQ(MapRandomManager::PairCount(deal.digits), 7);
}

}  // namespace
}  // namespace tenfold
