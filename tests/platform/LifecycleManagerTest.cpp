#include "platform/LifecycleManager.h"

#include <gtest/gtest.h>

#include "foundation/Scheduler.h"
#include "platform/DesktopHost.h"
#include "platform/InlandSdkTools.h"
#include "support/TestContext.h"

namespace tenfold {
namespace {

class LifecycleManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    relay.OnEnterForeground.Add(Callback<>::FromFunction(this, "fg", [this] { ++foreground; }));
    relay.OnEnterBackground.Add(Callback<>::FromFunction(this, "bg", [this] { ++background; }));
  }
  // One frame as the application runs it: the scheduler's step first.
  void NextFrame() {
    t.clock.Step();
    Scheduler::Instance().Update();
  }

  TestContext t;
  LifecycleManager& relay = LifecycleManager::Instance();
  int foreground = 0;
  int background = 0;
};

TEST_F(LifecycleManagerTest, TheHostReachesTheRelayByItsObjectName) {
  DesktopHost::ReportEnterBackground();
  DesktopHost::ReportEnterForeground();
  EXPECT_TRUE(
      InlandSdkTools::Instance().SendToGame(LifecycleManager::OBJ_NAME, "OnApplicationEnterForground"));
  EXPECT_EQ(background, 1);
  EXPECT_EQ(foreground, 2);
}

TEST_F(LifecycleManagerTest, SwitchedOffAtOnceAndOnAgainOnlyTwoFramesLater) {
  relay.SetValidate(false);
  relay.OnApplicationEnterForeground();
  EXPECT_EQ(foreground, 0);

  relay.SetValidate(true);
  relay.OnApplicationEnterForeground();  // same frame
  EXPECT_EQ(foreground, 0);
  NextFrame();
  relay.OnApplicationEnterForeground();  // next frame
  relay.OnApplicationEnterBackground();
  EXPECT_EQ(foreground, 0);
  EXPECT_EQ(background, 0);
  NextFrame();
  relay.OnApplicationEnterForeground();  // two frames later
  EXPECT_EQ(foreground, 1);
}

TEST_F(LifecycleManagerTest, SwitchingOffCancelsAnEnableStillOnItsWay) {
  // One advertisement ends and the next starts before the late enable lands:
  // returning from the second one must not count as coming back.
  relay.SetValidate(false);
  relay.SetValidate(true);
  NextFrame();
  relay.SetValidate(false);
  for (int i = 0; i < 4; ++i) NextFrame();
  relay.OnApplicationEnterForeground();
  EXPECT_EQ(foreground, 0);
  EXPECT_FALSE(relay.IsValidate());
}

}  // namespace
}  // namespace tenfold
