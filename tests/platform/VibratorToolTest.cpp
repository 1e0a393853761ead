/*
 * Checks that a request to vibrate reaches the host as StartShock only in a scheduler update, at
 * most once per two updates, and that the on/off switch is kept in the store. The fixture records
 * host calls; the last two tests build their own context to control when the tool is created.
 */
#include "platform/VibratorTool.h"

#include <gtest/gtest.h>

#include "RecordingHost.h"
#include "foundation/Scheduler.h"
#include "platform/InlandSdkTools.h"
#include "support/TestContext.h"

namespace tenfold {
namespace {

using testing::RecordingHost;

class VibratorToolTest : public ::testing::Test {
 protected:
  void SetUp() override { InlandSdkTools::Instance().SetHost(host); }
  // Steps the scheduler without moving the clock, as the tool's countdown runs in updates.
  void Frame() { Scheduler::Instance().Update(); }
  int Shocks() const { return host->CountOf("StartShock"); }

  TestContext t;
  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

TEST_F(VibratorToolTest, OneShockPerTwoFramesHoweverOftenAsked) {
  VibratorTool& v = VibratorTool::Instance();
  EXPECT_TRUE(v.GetVibratorState());  // on by default

  v.StartVibrator();
  v.StartVibrator();
  EXPECT_EQ(Shocks(), 0);  // the shock belongs to the frame step
  Frame();
  EXPECT_EQ(Shocks(), 1);
  v.StartVibrator();  // still armed (countdown 1): ignored
  Frame();
  EXPECT_EQ(Shocks(), 1);
  // The second frame ended the countdown, so this request is accepted.
  v.StartVibrator();
  Frame();
  EXPECT_EQ(Shocks(), 2);
  Frame();
  Frame();
  EXPECT_EQ(Shocks(), 2);

  const RecordingHost::Request& shock = host->calls.back();
  ASSERT_EQ(shock.args.size(), 2u);
  // std::get throws on any other held type, so the argument types are checked along with the
  // values.
  EXPECT_EQ(std::get<int64_t>(shock.args[0]), 50);
  EXPECT_EQ(std::get<int>(shock.args[1]), 6);
}

TEST_F(VibratorToolTest, SwitchIsStoredAndObeyed) {
  VibratorTool& v = VibratorTool::Instance();
  v.SetVibratorState(false);
  // The fallback of -1 differs from both stored states, so a 0 proves the key was written.
  EXPECT_EQ(t.store.GetInt("key_VibatorState", -1), 0);
  v.StartVibrator();
  Frame();
  Frame();
  EXPECT_EQ(Shocks(), 0);

  v.SetVibratorState(true);
  EXPECT_EQ(t.store.GetInt("key_VibatorState", -1), 1);
  v.StartVibrator();
  Frame();
  EXPECT_EQ(Shocks(), 1);
}

TEST(VibratorToolStoreTest, StoredOffIsReadAtCreation) {
  TestContext t;
  // Must come before the first Instance() call, which reads the stored switch.
  t.store.SetInt("key_VibatorState", 0);
  EXPECT_FALSE(VibratorTool::Instance().GetVibratorState());
}

TEST(VibratorToolStoreTest, FrameStepLeavesTheSchedulerWithTheTool) {
  TestContext t;
  (void)VibratorTool::Instance();
  EXPECT_EQ(Scheduler::Instance().UpdaterCount(), 1u);
  t.ctx.Set<VibratorTool>(nullptr);
  EXPECT_EQ(Scheduler::Instance().UpdaterCount(), 0u);
}

}  // namespace
}  // namespace tenfold
