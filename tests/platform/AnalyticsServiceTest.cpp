/*
 * Checks that each reported event is written to the log as a single Info line and counted.
 */
#include "platform/AnalyticsService.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/TestContext.h"

namespace tenfold {
namespace {

TEST(AnalyticsServiceTest, EventsBecomeInfoLinesWithParametersInOrder) {
  TestContext t;
  Log::ScopedCapture log;
  AnalyticsService& a = AnalyticsService::Instance();
  a.ReportEvent("game_start", {{"mode", "Classic"}, {"fixed", "1"}});
  a.ReportEvent("menu_open");
  // An event without parameters gets no braces, and parameters keep the order in which they were
  // given.
  EXPECT_EQ(
      log.Lines(LogLevel::Info),
      (std::vector<std::string>{"[Analytics] game_start {mode=Classic, fixed=1}", "[Analytics] menu_open"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(a.EventCount(), 2);
}

}  // namespace
}  // namespace tenfold
