#include "play/player/PropNum.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Log.h"
#include "support/TestContext.h"

namespace tenfold {
namespace {

// A stored stock below zero (an edited file) is shown and spent as none.
TEST(PropNumTest, ANegativeStoredCountReadsAsNoneAndChangesSaturate) {
  TestContext tc;
  tc.store.SetInt("key_PropCount_Tip", -5);
  Log::ScopedCapture log;
  PropNum tips(EPropType::Tip);
  EXPECT_EQ(tips.Count(), 0);
  EXPECT_TRUE(tips.IsEmpty(false));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(PropNum(EPropType::Tip).Count(), 0) << "the clamped count is what is stored";

  tips.SetNum(INT_MAX);
  tips.ChangeNum(3);
  EXPECT_EQ(tips.Count(), INT_MAX);
  tips.SetNum(1);
  tips.ChangeNum(-4);
  EXPECT_EQ(tips.Count(), 0);
}

}  // namespace
}  // namespace tenfold
