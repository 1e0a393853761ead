#include "board/records/StatisticData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestContext.h"

namespace tenfold {
namespace {

TEST(StatisticItemTest, KeyUsesTheModeMemberNameAndWritesThrough) {
  TestContext t;
  StatisticItemInt best("BestScore", EGameMode::Easy);
  EXPECT_EQ(best.Key(), "Easy_key_BestScore");
  EXPECT_EQ(best.Value(), 0);
  // Reading a value that was never stored gives 0 but must not create the key.
  EXPECT_FALSE(t.store.HasKey("Easy_key_BestScore"));

  best.SetValue(42);
  EXPECT_EQ(t.store.GetInt("Easy_key_BestScore", -1), 42);

  StatisticItemStr text("CurNodeList", EGameMode::Survival);
  EXPECT_EQ(text.Key(), "Survival_key_CurNodeList");
  EXPECT_EQ(text.Value(), "");
  text.SetValue("1,2,3");
  EXPECT_EQ(t.store.GetString("Survival_key_CurNodeList"), "1,2,3");
  text.Clear();
  // Clearing stores an empty text and does not remove the key, or the fallback "x" would come
  // back.
  EXPECT_EQ(t.store.GetString("Survival_key_CurNodeList", "x"), "");
}

TEST(StatisticItemTest, ReadsTheStoreOnceWhenBuilt) {
  TestContext t;
  t.store.SetInt("Dynamic_key_TotalMerge", 7);
  StatisticItemInt merges("TotalMerge", EGameMode::Dynamic);
  EXPECT_EQ(merges.Value(), 7);

  // A write by someone else is not seen until the value is loaded again.
  t.store.SetInt("Dynamic_key_TotalMerge", 9);
  EXPECT_EQ(merges.Value(), 7);
  merges.LoadValue();
  EXPECT_EQ(merges.Value(), 9);
}

TEST(StatisticDataTest, TenCountersPerModeUnderTheirNamesAndClearZeroesAll) {
  TestContext t;
  const std::vector<std::string> names = {
      "WinGameCount", "BestScore",         "BestTimer",          "TotalTimer",         "TotalMerge",
      "TotalDelLine", "MaxStepWhitoutTip", "MaxStepWhitoutUndo", "MaxStepWhitoutBomb", "MaxStepWhitoutSwap"};
  int seed = 1;
  for (const auto& name : names) t.store.SetInt("Classic_key_" + name, seed++);

  StatisticData data(EGameMode::Classic);
  const std::vector<const StatisticItemInt*> items = {
      &data.WinGameCount,       &data.BestScore,         &data.BestTimer,         &data.TotalTimer,
      &data.TotalMerge,         &data.TotalDelLine,      &data.MaxStepWithoutTip, &data.MaxStepWithoutUndo,
      &data.MaxStepWithoutBomb, &data.MaxStepWithoutSwap};
  ASSERT_EQ(items.size(), names.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->Key(), "Classic_key_" + names[i]);
    EXPECT_EQ(items[i]->Value(), static_cast<int>(i) + 1);
  }

  // Another mode's record is independent.
  StatisticData easy(EGameMode::Easy);
  EXPECT_EQ(easy.BestScore.Value(), 0);

  data.Clear();
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->Value(), 0);
    EXPECT_EQ(t.store.GetInt("Classic_key_" + names[i], -1), 0) << names[i];
  }
}

}  // namespace
}  // namespace tenfold
