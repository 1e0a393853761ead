/*
 * Runs the remote settings manager and its link against a recording host whose GetConfigInt
 * answers are set per key. Tests plant answers first, then call Initialize, which does the
 * reading, and check the resulting values, the number of host calls or the events raised. The
 * order matters, since an answer planted after Initialize is not picked up. FetchConfig plays the
 * part of an update arriving over the link.
 */
#include "platform/RemoteConfigManager.h"

#include <gtest/gtest.h>

#include <map>

#include "RecordingHost.h"
#include "board/seams/BoardSeams.h"
#include "engine/core/Log.h"
#include "platform/InlandSdkTools.h"
#include "platform/RemoteConfigKey.h"
#include "platform/RemoteConfigSDK.h"
#include "support/TestContext.h"

namespace tenfold {
namespace {

using testing::RecordingHost;

// The defaults as the game's tuning sheet gives them; written out here rather
// than read from the manager so a changed default shows up as a failure.
const std::map<std::string, int> kExpectedDefaults = {
    {"Increase_controller", 0},
    {"Difficulty_controller", 0},
};

class RemoteConfigManagerTest : public ::testing::Test {
 protected:
  // The recorder is in place before a test body first asks for the manager, so its reads land in
  // host->calls.
  void SetUp() override { InlandSdkTools::Instance().SetHost(host); }

  TestContext t;
  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

TEST_F(RemoteConfigManagerTest, HostAnsweringZeroLeavesEveryDefault) {
  for (const auto& [key, value] : kExpectedDefaults) host->keyed[{"GetConfigInt", key}] = 0;
  RemoteConfigManager& m = RemoteConfigManager::Instance();
  m.Initialize();

  // The size check catches a setting the manager has gained, which the loop over the expected keys
  // would miss.
  EXPECT_EQ(m.Defaults().size(), kExpectedDefaults.size());
  for (const auto& [key, value] : kExpectedDefaults) EXPECT_EQ(m.GetValueInt(key), value) << key;
}

TEST_F(RemoteConfigManagerTest, PositiveHostValuesOverrideAndOthersDoNot) {
  host->keyed[{"GetConfigInt", "Increase_controller"}] = 1;
  // Only a value above zero replaces a default: the 1 above is taken, while this -1 leaves the
  // setting at 0.
  host->keyed[{"GetConfigInt", "Difficulty_controller"}] = -1;
  RemoteConfigManager& m = RemoteConfigManager::Instance();
  m.Initialize();

  EXPECT_EQ(m.GetValueInt(RemoteConfigKey::Increase_controller), 1);
  EXPECT_EQ(m.GetValueInt(RemoteConfigKey::Difficulty_controller), 0);
  // The capture starts here so that the single error counted below belongs to the unknown key's
  // lookup, not to Initialize.
  Log::ScopedCapture log;
  EXPECT_EQ(m.GetValueInt("RewardedVideoGiftAmount_hint"), 0) << "no such setting any more";
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(RemoteConfigManagerTest, EveryKeyIsReadOnceAtStartUpAndKeptForTheRun) {
  host->keyed[{"GetConfigInt", "Difficulty_controller"}] = 4;
  RemoteConfigManager& m = RemoteConfigManager::Instance();
  // The baseline is taken after Instance(), so the difference counts the reads of Initialize
  // alone: two, one for each expected key.
  int before = host->CountOf("GetConfigInt");
  m.Initialize();
  EXPECT_EQ(host->CountOf("GetConfigInt") - before, static_cast<int>(kExpectedDefaults.size()));
  for (const auto& [key, value] : kExpectedDefaults) {
    // A total of two could also come from one key read twice and the other missed, hence the count
    // per key.
    int reads = 0;
    for (const auto& r : host->calls)
      reads += r.name == "GetConfigInt" && std::get<std::string>(r.args[0]) == key;
    EXPECT_EQ(reads, 1) << key;
  }

  // A later change on the host side, an update of the link and a second
  // Initialize do not re-read: the start-up values stand.
  host->keyed[{"GetConfigInt", "Difficulty_controller"}] = 9;
  RemoteConfigSDK::FetchConfig();
  m.Initialize();
  EXPECT_EQ(host->CountOf("GetConfigInt") - before, static_cast<int>(kExpectedDefaults.size()));
  EXPECT_EQ(m.GetValueInt(RemoteConfigKey::Difficulty_controller), 4);
}

TEST_F(RemoteConfigManagerTest, LinkUpdateRaisesTheEvent) {
  RemoteConfigManager& m = RemoteConfigManager::Instance();
  m.Initialize();

  int raised = 0;
  // Serves only as the callback's owner address; its value is never used.
  int dummy = 0;
  m.OnValueUpdate.Add(Callback<>::FromFunction(&dummy, "count", [&] { ++raised; }));
  RemoteConfigSDK::FetchConfig();
  EXPECT_TRUE(RemoteConfigSDK::IsInitialized());
  EXPECT_EQ(raised, 1);
  RemoteConfigSDK::FetchConfig();
  EXPECT_EQ(raised, 2);
}

// The handlers sit directly on the link, with no manager involved. The first fetch raises both
// events, the second only the update, giving 1 and 2.
TEST_F(RemoteConfigManagerTest, FetchDropsInitializationHandlersAfterRaisingThem) {
  int initialized = 0, updated = 0, owner = 0;
  RemoteConfigSDK::OnInitialize().Add(Callback<>::FromFunction(&owner, "init", [&] { ++initialized; }));
  RemoteConfigSDK::OnValueUpdate().Add(Callback<>::FromFunction(&owner, "update", [&] { ++updated; }));
  EXPECT_FALSE(RemoteConfigSDK::IsInitialized());
  RemoteConfigSDK::FetchConfig();
  RemoteConfigSDK::FetchConfig();
  EXPECT_EQ(initialized, 1);
  EXPECT_EQ(updated, 2);
}

TEST_F(RemoteConfigManagerTest, BoardSeesTheManagerUntilItIsGone) {
  host->keyed[{"GetConfigInt", "Increase_controller"}] = 1;
  RemoteConfigManager& m = RemoteConfigManager::Instance();
  EXPECT_EQ(&BoardSeams::Get().RemoteConfig(), &m);
  // The planted 1 is not visible yet, because creating the manager does not read the host.
  EXPECT_EQ(BoardSeams::Get().RemoteConfig().GetValueInt(RemoteConfigKey::Increase_controller), 0);
  m.Initialize();
  EXPECT_EQ(BoardSeams::Get().RemoteConfig().GetValueInt(RemoteConfigKey::Increase_controller), 1);

  // From here on m dangles and must not be used; the seam answers 0 instead of the manager's 1.
  t.ctx.Set<RemoteConfigManager>(nullptr);
  EXPECT_EQ(BoardSeams::Get().RemoteConfig().GetValueInt(RemoteConfigKey::Increase_controller), 0);
  RemoteConfigSDK::FetchConfig();  // the link no longer reaches the destroyed manager
}

}  // namespace
}  // namespace tenfold
