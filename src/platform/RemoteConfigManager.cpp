#include "platform/RemoteConfigManager.h"

#include "board/seams/BoardSeams.h"
#include "foundation/Callback.h"
#include "foundation/MDebug.h"
#include "platform/RemoteConfigKey.h"
#include "platform/RemoteConfigSDK.h"
#include "progress/config/ConfigManager.h"
#include "progress/config/ShopData.h"

namespace tenfold {

namespace {
const std::string kLogTag = "[RemoteConfigManager] ";
}

const std::vector<RemoteConfigManager::DefaultEntry>& RemoteConfigManager::Defaults() {
  static const std::vector<DefaultEntry> defaults = {
      {RemoteConfigKey::Increase_controller, 0},
      {RemoteConfigKey::Difficulty_controller, 0},
      {RemoteConfigKey::RewardedVideoGiftAmount_hint, 3},
      {RemoteConfigKey::RewardedVideoGiftAmount_undo, 3},
      {RemoteConfigKey::RewardedVideoGiftAmount_bomb, 1},
      {RemoteConfigKey::RewardedVideoGiftAmount_swap, 2},
      {RemoteConfigKey::Ads_progressbar_maximum, 5},
      {RemoteConfigKey::Interstitial_interval, 6},
      {RemoteConfigKey::Player_InterstitialCD_minimum, 120},
      {RemoteConfigKey::Player_TimeIncrease, 2},
      {RemoteConfigKey::Player_Extratime_maximum, 60},
  };
  return defaults;
}

const std::vector<RemoteConfigManager::GiftOffer>& RemoteConfigManager::GiftOffers() {
  static const std::vector<GiftOffer> offers = {
      {13, RemoteConfigKey::RewardedVideoGiftAmount_hint},
      {25, RemoteConfigKey::RewardedVideoGiftAmount_hint},
      {15, RemoteConfigKey::RewardedVideoGiftAmount_undo},
      {27, RemoteConfigKey::RewardedVideoGiftAmount_undo},
      {14, RemoteConfigKey::RewardedVideoGiftAmount_bomb},
      {26, RemoteConfigKey::RewardedVideoGiftAmount_bomb},
      {48, RemoteConfigKey::RewardedVideoGiftAmount_swap},
      {49, RemoteConfigKey::RewardedVideoGiftAmount_swap},
  };
  return offers;
}

RemoteConfigManager::RemoteConfigManager()
    : _seams(&BoardSeams::Get()), _link(&RemoteConfigLink::Instance()) {
  for (const DefaultEntry& e : Defaults()) _defaultMap.emplace(e.key, e.value);
  _seams->SetRemoteConfig(this);
}

RemoteConfigManager::~RemoteConfigManager() {
  if (&_seams->RemoteConfig() == this) _seams->SetRemoteConfig(nullptr);
  _link->OnValueUpdate.Remove(MAKE_CALLBACK(this, &RemoteConfigManager::OnRemoteValueUpdate));
  _link->OnInitialize.Remove(MAKE_CALLBACK(this, &RemoteConfigManager::ApplyDefaultsToLink));
}

void RemoteConfigManager::Initialize() {
  if (_initialized) {
    MDebug::LogWarning(kLogTag + "Initialize called twice; the values read at start-up stand");
    return;
  }
  _initialized = true;

  // The defaults are already in place (constructor): the offers take them first,
  // so a host that cannot be read still leaves the offers at their defaults.
  ApplyStoreOffers();

  for (const DefaultEntry& e : Defaults()) _configMap[e.key] = RemoteConfigSDK::GetValueInt(e.key);
  ApplyStoreOffers();

  _link->OnValueUpdate.Add(MAKE_CALLBACK(this, &RemoteConfigManager::OnRemoteValueUpdate));
  if (_link->IsInitialized) {
    ApplyDefaultsToLink();
  } else {
    _link->OnInitialize.Add(MAKE_CALLBACK(this, &RemoteConfigManager::ApplyDefaultsToLink));
  }
}

int RemoteConfigManager::GetValueInt(const std::string& key) const {
  if (auto it = _configMap.find(key); it != _configMap.end() && it->second > 0) return it->second;
  if (auto it = _defaultMap.find(key); it != _defaultMap.end()) return it->second;
  MDebug::LogError(kLogTag + "unknown remote setting \"" + key + "\"");
  return 0;
}

void RemoteConfigManager::OnRemoteValueUpdate() {
  OnValueUpdate.Raise();
  ApplyStoreOffers();
}

void RemoteConfigManager::ApplyDefaultsToLink() {
  RemoteConfigSDK::SetDefaults(std::map<std::string, int>(_defaultMap.begin(), _defaultMap.end()));
}

void RemoteConfigManager::ApplyStoreOffers() {
  ShopDataConfig* shop = ConfigManager::Instance().ShopConfig();
  if (!shop) {
    if (!_reportedNoTable) {
      _reportedNoTable = true;
      MDebug::LogError(kLogTag + "the store offer table is not loaded; the gift offers keep their counts");
    }
    return;
  }
  for (const GiftOffer& offer : GiftOffers()) {
    ShopData* data = shop->GetData(offer.offerKey);
    if (!data || !data->PropItems || data->PropItems->empty()) {
      if (_reportedOffers.insert(offer.offerKey).second) {
        MDebug::LogError(kLogTag + "ShopDataConfig lacks offer " + std::to_string(offer.offerKey) +
                         (data ? " items" : "") + " (count from " + offer.configKey + ")");
      }
      continue;
    }
    data->PropItems->front().num = GetValueInt(offer.configKey);
  }
}

}  // namespace tenfold
