/*
 * Drives the bridge between game and host in both directions. Outgoing calls land in a
 * RecordingHost, which logs the name and arguments and answers from tables the test fills;
 * incoming calls enter through SendToGame and reach a handler registered under an object name and
 * a method name. Binding a host is itself visible in the log, because SetHost sends Initialize, so
 * the order of binding, clearing the log and calling matters.
 */
#include "platform/InlandSdkTools.h"

#include <gtest/gtest.h>

#include "RecordingHost.h"
#include "engine/core/Log.h"
#include "support/TestContext.h"

namespace tenfold {
namespace {

using testing::RecordingHost;

class InlandSdkToolsTest : public ::testing::Test {
 protected:
  TestContext t;
  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
  InlandSdkTools& sdk = InlandSdkTools::Instance();
};

TEST_F(InlandSdkToolsTest, InstanceAndLowerCaseInstanceAreTheSameBridge) {
  EXPECT_EQ(&InlandSdkTools::instance(), &sdk);
}

// The exact name list proves that rebinding the same host sends nothing, since a second Initialize
// would show up before exit. A different host object gets an Initialize of its own.
TEST_F(InlandSdkToolsTest, BindingSendsInitializeOnceFirst) {
  sdk.SetHost(host);
  sdk.SetHost(host);  // the same host again: not new
  sdk.ExitSDK();
  EXPECT_EQ(host->Names(), (std::vector<std::string>{"Initialize", "exit"}));

  auto other = std::make_shared<RecordingHost>();
  sdk.SetHost(other);
  EXPECT_EQ(other->Names(), (std::vector<std::string>{"Initialize"}));
}

TEST_F(InlandSdkToolsTest, EachOperationGoesOutUnderItsHostName) {
  sdk.SetHost(host);
  // Drops the Initialize recorded by SetHost, so the name list compared below starts at exit.
  host->calls.clear();
  host->answers["getChannelName"] = std::string("oppo");
  host->keyed[{"GetConfigString", "s"}] = std::string("text");
  host->keyed[{"GetConfigInt", "i"}] = 7;
  // 2^40 does not fit in 32 bits, so a long read that passed through int would fail the comparison
  // below.
  host->keyed[{"GetConfigLong", "l"}] = int64_t{1} << 40;
  host->keyed[{"GetConfigFloat", "f"}] = 1.5f;
  host->keyed[{"GetConfigDouble", "d"}] = 2.25;
  host->keyed[{"GetConfigBoolean", "b"}] = true;

  sdk.ExitSDK();
  EXPECT_EQ(sdk.GetChannelName(), "oppo");
  sdk.LeisureGameSubject();
  sdk.showUserCenter();
  EXPECT_EQ(sdk.GetConfigString("s"), "text");
  EXPECT_EQ(sdk.GetConfigInt("i"), 7);
  EXPECT_EQ(sdk.GetConfigLong("l"), int64_t{1} << 40);
  EXPECT_FLOAT_EQ(sdk.GetConfigFloat("f"), 1.5f);
  EXPECT_DOUBLE_EQ(sdk.GetConfigDouble("d"), 2.25);
  EXPECT_TRUE(sdk.GetConfigBoolean("b"));

  EXPECT_EQ(host->Names(),
            (std::vector<std::string>{"exit", "getChannelName", "LeisureGameSubject", "showUserCenter",
                                      "GetConfigString", "GetConfigInt", "GetConfigLong", "GetConfigFloat",
                                      "GetConfigDouble", "GetConfigBoolean"}));
  // The key is the one argument of every configuration read; the rest take none.
  for (const RecordingHost::Request& r : host->calls) {
    if (r.name.starts_with("GetConfig")) {
      ASSERT_EQ(r.args.size(), 1u) << r.name;
      EXPECT_TRUE(std::holds_alternative<std::string>(r.args[0])) << r.name;
    } else {
      EXPECT_TRUE(r.args.empty()) << r.name;
    }
  }
}

TEST_F(InlandSdkToolsTest, UnknownKeysAndOddAnswersReadAsZero) {
  sdk.SetHost(host);
  host->keyed[{"GetConfigInt", "text"}] = std::string("12");
  // 2^40 is far above the int maximum of 2147483647. Keeping just its low 32 bits would give 0,
  // which could not be told from a missing key.
  host->keyed[{"GetConfigInt", "big"}] = int64_t{1} << 40;
  // A double is cut toward zero, so -3.9 reads as -3; rounding down would give -4.
  host->keyed[{"GetConfigInt", "neg"}] = -3.9;
  EXPECT_EQ(sdk.GetConfigInt("missing"), 0);
  EXPECT_EQ(sdk.GetConfigInt("text"), 0);
  EXPECT_EQ(sdk.GetConfigInt("big"), std::numeric_limits<int>::max());  // saturates, never wraps negative
  EXPECT_EQ(sdk.GetConfigInt("neg"), -3);
  EXPECT_EQ(sdk.GetConfigString("missing"), "");
  EXPECT_FALSE(sdk.GetConfigBoolean("missing"));
}

// The fixture creates a host but this test does not bind it. Calls then return empty values and
// leave a log message below error level.
TEST_F(InlandSdkToolsTest, WithoutHostCallsAreHarmlessNoOps) {
  Log::ScopedCapture log;
  sdk.ExitSDK();
  EXPECT_EQ(sdk.GetChannelName(), "");
  EXPECT_EQ(sdk.GetConfigInt("Increase_controller"), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_TRUE(log.Contains("no host bound"));
}

TEST_F(InlandSdkToolsTest, HostCallsReachTheRegisteredReceiver) {
  std::vector<std::string> got;
  sdk.RegisterReceiver("LifecycleManager", "OnApplicationEnterBackground",
                       [&](const std::string& arg) { got.push_back("bg:" + arg); });
  EXPECT_TRUE(sdk.SendToGame("LifecycleManager", "OnApplicationEnterBackground", "x"));
  EXPECT_EQ(got, (std::vector<std::string>{"bg:x"}));

  // Capturing starts after the successful send, so the single error counted belongs to the method
  // name that has no receiver.
  Log::ScopedCapture log;
  EXPECT_FALSE(sdk.SendToGame("LifecycleManager", "OnApplicationEnterForground"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);

  sdk.UnregisterReceiver("LifecycleManager", "OnApplicationEnterBackground");
  EXPECT_FALSE(sdk.SendToGame("LifecycleManager", "OnApplicationEnterBackground"));
  EXPECT_EQ(got.size(), 1u);
}

}  // namespace
}  // namespace tenfold
