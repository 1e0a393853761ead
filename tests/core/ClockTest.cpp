/*
 * Checks the hand-stepped clock against exact sums, and the real one only for what holds at any
 * speed: frames count up by one and time never runs backwards.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

namespace tenfold {
namespace {

TEST(ManualClockTest, StepsFramesAndTime) {
  ManualClock clock;
  EXPECT_EQ(clock.FrameCount(), 0u);
  EXPECT_EQ(clock.Time(), 0.0);

  clock.Step();
  EXPECT_EQ(clock.FrameCount(), 1u);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 1.f / 60);
  EXPECT_NEAR(clock.Time(), 1.0 / 60, 1e-9);

  clock.Step(0.5f);
  EXPECT_EQ(clock.FrameCount(), 2u);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.5f);
  EXPECT_NEAR(clock.Time(), 1.0 / 60 + 0.5, 1e-6);

  clock.SetTime(100.0);
  EXPECT_EQ(clock.Time(), 100.0);
  EXPECT_EQ(clock.FrameCount(), 2u) << "setting the time is not a frame";
  // A step adds to the time just set, so 100 + 0.25 gives 100.25.
  clock.Step(0.25f);
  EXPECT_DOUBLE_EQ(clock.Time(), 100.25);
}

TEST(RealClockTest, FramesAdvanceAndTimeNeverGoesBack) {
  RealClock clock;
  double last = clock.Time();
  for (uint32_t i = 1; i <= 5; ++i) {
    clock.BeginFrame();
    EXPECT_EQ(clock.FrameCount(), i);
    EXPECT_GE(clock.Time(), last);
    EXPECT_GE(clock.DeltaTime(), 0.f);
    // The tolerance leaves room for the delta being a float while the time is a double.
    EXPECT_NEAR(clock.Time() - last, clock.DeltaTime(), 1e-4);
    last = clock.Time();
  }
}

}  // namespace
}  // namespace tenfold
