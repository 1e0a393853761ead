// Stored numbers are outside input: a damaged or edited settings file can hold
// negative counts, a score at the int limit or a multiple below one. Each is
// clamped when read, with one error line, and the arithmetic on scores never
// overflows.
#include "foundation/StoredNumbers.h"

#include <gtest/gtest.h>

#include <climits>

#include "board/BoardFixture.h"
#include "board/Map_Dynamic.h"
#include "board/records/MapSaver.h"
#include "board/records/StatisticItemLv.h"
#include "engine/core/Log.h"

namespace tenfold::test {
namespace {

TEST(StoredNumbersTest, SaturatingArithmeticStopsAtTheIntLimits) {
  struct Case {
    int a, b, sum, product;
  } cases[] = {
      {2, 3, 5, 6},
      {INT_MAX, 1, INT_MAX, INT_MAX},
      {INT_MIN, -1, INT_MIN, INT_MAX},
      {INT_MAX, -1, INT_MAX - 1, -INT_MAX},
      {INT_MAX / 2 + 1, 2, INT_MAX / 2 + 3, INT_MAX},
      {-1000000, 1000000, 0, INT_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(SaturatingMul(c.a, c.b), c.product) << c.a << " * " << c.b;
  }
}

TEST(StoredNumbersTest, AStatisticOutsideItsRangeIsClampedWithOneLineNamingTheKey) {
  TestContext tc;
  tc.store.SetInt("Classic_key_TotalMerge", -5);
  Log::ScopedCapture log;
  StatisticItemInt merges("TotalMerge", EGameMode::Classic);
  EXPECT_EQ(merges.Value(), 0);
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("Classic_key_TotalMerge")) << log.Lines(LogLevel::Error)[0];

  tc.store.SetInt("Classic_key_BestScore", INT_MAX);
  StatisticItemInt best("BestScore", EGameMode::Classic);
  best.Add(1);
  EXPECT_EQ(best.Value(), INT_MAX);
  best.Add(-INT_MAX);
  best.Add(-1);
  EXPECT_EQ(best.Value(), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

using DynamicStoreTest = BoardTest<Map_Dynamic>;

TEST_F(DynamicStoreTest, AScoreAtTheLimitAndANegativeMultipleKeepScoresInRange) {
  tc.store.SetInt("Dynamic_key_CurScore", INT_MAX - 1);
  tc.store.SetInt("Dynamic_key_CurTimer", -30);
  tc.store.SetInt("key_Map_Dynamic_ScoreMultiple", -3);
  Log::ScopedCapture log;
  Map_Dynamic continued;
  continued.Awake();
  EXPECT_EQ(continued.ScoreMultiple(), 1);
  EXPECT_EQ(tc.store.GetInt("key_Map_Dynamic_ScoreMultiple"), 1);
  EXPECT_EQ(continued.GetMapSaver().CurTimer(), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);  // the multiple and the clock

  continued.ChangeScore(5);
  EXPECT_EQ(continued.GetMapSaver().CurScore(), INT_MAX);
  continued.ChangeScore(-5);
  EXPECT_EQ(continued.GetMapSaver().CurScore(), INT_MAX - 5);
}

}  // namespace
}  // namespace tenfold::test
