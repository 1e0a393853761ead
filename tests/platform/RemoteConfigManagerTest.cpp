#include "platform/RemoteConfigManager.h"

#include <gtest/gtest.h>

#include <map>

#include "RecordingHost.h"
#include "board/seams/BoardSeams.h"
#include "engine/core/Log.h"
#include "support/ScopedResourceRoot.h"
#include "platform/InlandSdkTools.h"
#include "platform/RemoteConfigKey.h"
#include "platform/RemoteConfigSDK.h"
#include "progress/config/ConfigLoadTool.h"
#include "progress/config/ConfigManager.h"
#include "support/TestContext.h"

namespace tenfold {
namespace {

using testing::RecordingHost;

// The defaults as the game's tuning sheet gives them; written out here rather
// than read from the manager so a changed default shows up as a failure.
const std::map<std::string, int> kExpectedDefaults = {
    {"Increase_controller", 0},
    {"Difficulty_controller", 0},
    {"RewardedVideoGiftAmount_hint", 3},
    {"RewardedVideoGiftAmount_undo", 3},
    {"RewardedVideoGiftAmount_bomb", 1},
    {"RewardedVideoGiftAmount_swap", 2},
    {"Ads_progressbar_maximum", 5},
    {"Interstitial_interval", 6},
    {"Player_InterstitialCD_minimum", 120},
    {"Player_TimeIncrease", 2},
    {"Player_Extratime_maximum", 60},
};

std::unique_ptr<ShopDataConfig> GiftOfferTable(std::initializer_list<uint32_t> keys) {
  auto table = std::make_unique<ShopDataConfig>();
  for (uint32_t key : keys) {
    auto offer = std::make_unique<ShopData>();
    offer->ID = key;
    // A second item that the remote setting must leave alone.
    offer->PropItems = std::vector<ShopDataItem>{{EPropType::Tip, 99}, {EPropType::Undo, 7}};
    table->AddData(std::move(offer));
  }
  return table;
}

class RemoteConfigManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InlandSdkTools::Instance().SetHost(host);
    ConfigManager::Instance().SetShopConfig(GiftOfferTable({13, 14, 15, 25, 26, 27, 48, 49}));
  }

  int FirstCount(uint32_t offer) {
    return ConfigManager::Instance().ShopConfig()->GetData(offer)->PropItems->front().num;
  }

  TestContext t;
  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

TEST_F(RemoteConfigManagerTest, HostAnsweringZeroLeavesEveryDefault) {
  for (const auto& [key, value] : kExpectedDefaults) host->keyed[{"GetConfigInt", key}] = 0;
  RemoteConfigManager& m = RemoteConfigManager::Instance();
  m.Initialize();

  EXPECT_EQ(m.Defaults().size(), kExpectedDefaults.size());
  for (const auto& [key, value] : kExpectedDefaults) EXPECT_EQ(m.GetValueInt(key), value) << key;

  EXPECT_EQ(FirstCount(13), 3);
  EXPECT_EQ(FirstCount(25), 3);
  EXPECT_EQ(FirstCount(15), 3);
  EXPECT_EQ(FirstCount(27), 3);
  EXPECT_EQ(FirstCount(14), 1);
  EXPECT_EQ(FirstCount(26), 1);
  EXPECT_EQ(FirstCount(48), 2);
  EXPECT_EQ(FirstCount(49), 2);
  EXPECT_EQ(ConfigManager::Instance().ShopConfig()->GetData(13)->PropItems->at(1).num, 7);
}

TEST_F(RemoteConfigManagerTest, PositiveHostValuesOverrideAndOthersDoNot) {
  host->keyed[{"GetConfigInt", "Increase_controller"}] = 1;
  host->keyed[{"GetConfigInt", "RewardedVideoGiftAmount_bomb"}] = 5;
  host->keyed[{"GetConfigInt", "Ads_progressbar_maximum"}] = -3;
  host->keyed[{"GetConfigInt", "Difficulty_controller"}] = -1;
  RemoteConfigManager& m = RemoteConfigManager::Instance();
  m.Initialize();

  EXPECT_EQ(m.GetValueInt(RemoteConfigKey::Increase_controller), 1);
  EXPECT_EQ(m.GetValueInt(RemoteConfigKey::RewardedVideoGiftAmount_bomb), 5);
  EXPECT_EQ(m.GetValueInt(RemoteConfigKey::Ads_progressbar_maximum), 5);
  EXPECT_EQ(m.GetValueInt(RemoteConfigKey::Difficulty_controller), 0);
  EXPECT_EQ(FirstCount(14), 5);
  EXPECT_EQ(FirstCount(26), 5);
  EXPECT_EQ(FirstCount(13), 3);
  EXPECT_EQ(FirstCount(48), 2);
}

TEST_F(RemoteConfigManagerTest, EveryKeyIsReadOnceAtStartUpAndKeptForTheRun) {
  host->keyed[{"GetConfigInt", "RewardedVideoGiftAmount_swap"}] = 4;
  RemoteConfigManager& m = RemoteConfigManager::Instance();
  int before = host->CountOf("GetConfigInt");
  m.Initialize();
  EXPECT_EQ(host->CountOf("GetConfigInt") - before, static_cast<int>(kExpectedDefaults.size()));
  for (const auto& [key, value] : kExpectedDefaults) {
    int reads = 0;
    for (const auto& r : host->calls)
      reads += r.name == "GetConfigInt" && std::get<std::string>(r.args[0]) == key;
    EXPECT_EQ(reads, 1) << key;
  }

  // A later change on the host side, an update of the link and a second
  // Initialize do not re-read: the start-up values stand.
  host->keyed[{"GetConfigInt", "RewardedVideoGiftAmount_swap"}] = 9;
  RemoteConfigSDK::FetchConfig();
  m.Initialize();
  EXPECT_EQ(host->CountOf("GetConfigInt") - before, static_cast<int>(kExpectedDefaults.size()));
  EXPECT_EQ(m.GetValueInt(RemoteConfigKey::RewardedVideoGiftAmount_swap), 4);
}

TEST_F(RemoteConfigManagerTest, LinkUpdateRaisesTheEventAndReappliesTheOffers) {
  host->keyed[{"GetConfigInt", "RewardedVideoGiftAmount_hint"}] = 6;
  RemoteConfigManager& m = RemoteConfigManager::Instance();
  m.Initialize();

  int raised = 0;
  int dummy = 0;
  m.OnValueUpdate.Add(Callback<>::FromFunction(&dummy, "count", [&] { ++raised; }));
  ConfigManager::Instance().ShopConfig()->GetData(25)->PropItems->front().num = 1;  // someone changed it

  RemoteConfigSDK::FetchConfig();
  EXPECT_TRUE(RemoteConfigSDK::IsInitialized());
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(FirstCount(25), 6);

  RemoteConfigSDK::FetchConfig();
  EXPECT_EQ(raised, 2);
}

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

TEST_F(RemoteConfigManagerTest, MissingOfferIsOneTableErrorAndTheRestStillApply) {
  ConfigManager::Instance().SetShopConfig(GiftOfferTable({13, 14, 15, 25, 27, 48, 49}));  // no 26
  host->keyed[{"GetConfigInt", "RewardedVideoGiftAmount_bomb"}] = 5;
  Log::ScopedCapture log;
  RemoteConfigManager& m = RemoteConfigManager::Instance();
  m.Initialize();
  RemoteConfigSDK::FetchConfig();

  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("26"));
  EXPECT_EQ(FirstCount(14), 5);
}

TEST_F(RemoteConfigManagerTest, OfferWithoutItemsIsATableError) {
  ConfigManager::Instance().ShopConfig()->GetData(48)->PropItems.reset();
  Log::ScopedCapture log;
  RemoteConfigManager::Instance().Initialize();
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("48"));
}

TEST_F(RemoteConfigManagerTest, BoardSeesTheManagerUntilItIsGone) {
  host->keyed[{"GetConfigInt", "Increase_controller"}] = 1;
  RemoteConfigManager& m = RemoteConfigManager::Instance();
  EXPECT_EQ(&BoardSeams::Get().RemoteConfig(), &m);
  EXPECT_EQ(BoardSeams::Get().RemoteConfig().GetValueInt(RemoteConfigKey::Increase_controller), 0);
  m.Initialize();
  EXPECT_EQ(BoardSeams::Get().RemoteConfig().GetValueInt(RemoteConfigKey::Increase_controller), 1);

  t.ctx.Set<RemoteConfigManager>(nullptr);
  EXPECT_EQ(BoardSeams::Get().RemoteConfig().GetValueInt(RemoteConfigKey::Increase_controller), 0);
  RemoteConfigSDK::FetchConfig();  // the link no longer reaches the destroyed manager
}

TEST_F(RemoteConfigManagerTest, ShippedStoreTableHoldsEveryGiftOffer) {
  const ScopedResourceRoot assets(TENFOLD_ASSETS_DIR);
  LoadResult result = LoadResult::Ok();
  std::unique_ptr<ShopDataConfig> shipped = ConfigLoadTool::LoadConfig<ShopDataConfig>(&result);
  ASSERT_TRUE(shipped) << result.Message();
  for (const auto& offer : RemoteConfigManager::GiftOffers()) {
    const ShopData* data = shipped->GetData(offer.offerKey);
    ASSERT_NE(data, nullptr) << offer.offerKey;
    ASSERT_TRUE(data->PropItems && !data->PropItems->empty()) << offer.offerKey;
  }
}

}  // namespace
}  // namespace tenfold
