/*
 * Checks which messages the log lets through, where they go and how a scoped capture takes them
 * over. The sink and the filter are set through static calls, so they outlive a single test; the
 * fixture installs its own sink before each test and puts both back afterwards. The captures nest,
 * and leaving a scope hands the messages back to whoever received them before.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace tenfold {
namespace {

// Routes the log into a vector for the test's life and restores the defaults.
struct SinkFixture : ::testing::Test {
  std::vector<std::pair<LogLevel, std::string>> seen;
  void SetUp() override {
    // The lambda holds this fixture's address, so TearDown has to replace the sink before the
    // fixture is destroyed.
    Log::SetSink(
        [this](LogLevel level, std::string_view msg) { seen.emplace_back(level, std::string(msg)); });
  }
  void TearDown() override {
    Log::SetSink(nullptr);
    // DefaultFilterPassesOnlyErrors reads the filter without setting it, so a level left lowered
    // by another test would make it fail.
    Log::SetFilter(LogLevel::Error);
  }
};

using LogFilterTest = SinkFixture;

TEST_F(LogFilterTest, DefaultFilterPassesOnlyErrors) {
  EXPECT_EQ(Log::Filter(), LogLevel::Error);
  Log::Write(LogLevel::Info, "i");
  Log::Write(LogLevel::Warning, "w");
  Log::Write(LogLevel::Error, "e");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], std::make_pair(LogLevel::Error, std::string("e")));
}

TEST_F(LogFilterTest, LoweredFilterPassesFromThatLevelUp) {
  Log::SetFilter(LogLevel::Warning);
  Log::Info("i");
  Log::Warning("w");
  Log::Error("e");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, LogLevel::Warning);
  EXPECT_EQ(seen[1].first, LogLevel::Error);

  Log::SetFilter(LogLevel::Info);
  Log::Info("i2");
  EXPECT_EQ(seen.size(), 3u);
}

using LogCaptureTest = SinkFixture;

TEST_F(LogCaptureTest, CapturesEveryLevelAndKeepsThemFromTheSink) {
  {
    Log::ScopedCapture capture;
    Log::Info("one");
    Log::Warning("two");
    Log::Error("three");
    ASSERT_EQ(capture.lines.size(), 3u);
    EXPECT_EQ(capture.lines[0], std::make_pair(LogLevel::Info, std::string("one")));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(capture.Lines(LogLevel::Warning), std::vector<std::string>{"two"});
    // "hre" sits inside "three", so this needs a substring match and not a whole-line one.
    EXPECT_TRUE(capture.Contains("hre"));
    EXPECT_FALSE(capture.Contains("four"));
  }
  EXPECT_TRUE(seen.empty());
  Log::Error("after");
  ASSERT_EQ(seen.size(), 1u) << "the sink must be back once the capture ends";
}

TEST_F(LogCaptureTest, NestedCapturesRestoreTheOuterOne) {
  Log::ScopedCapture outer;
  Log::Error("a");
  {
    Log::ScopedCapture inner;
    Log::Error("b");
    EXPECT_EQ(inner.lines.size(), 1u);
  }
  Log::Error("c");
  ASSERT_EQ(outer.lines.size(), 2u);
  EXPECT_EQ(outer.lines[1].second, "c");
}

TEST(LogStderrTest, DefaultSinkWritesOnePrefixedLine) {
  // This test has no fixture, so it selects the default sink itself.
  Log::SetSink(nullptr);
  ::testing::internal::CaptureStderr();
  Log::Error("disk full");
  Log::Warning("filtered out");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[Error] disk full\n");
}

}  // namespace
}  // namespace tenfold
