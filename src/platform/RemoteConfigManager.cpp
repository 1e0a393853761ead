/*
 * Reads each tuning value named in a small default table from the host at start-up and answers
 * lookups from that snapshot. The constructor fills the defaults and installs the manager as the
 * board's seam, so lookups work before Initialize, which then copies the host's values and
 * subscribes to the link. Later updates are passed on as an event, without a new read.
 */
#include "platform/RemoteConfigManager.h"

#include "board/seams/BoardSeams.h"
#include "foundation/Callback.h"
#include "foundation/MDebug.h"
#include "platform/RemoteConfigKey.h"
#include "platform/RemoteConfigSDK.h"

namespace tenfold {

namespace {
const std::string kLogTag = "[RemoteConfigManager] ";
}

const std::vector<RemoteConfigManager::DefaultEntry>& RemoteConfigManager::Defaults() {
  static const std::vector<DefaultEntry> defaults = {
      {RemoteConfigKey::Increase_controller, 0},
      {RemoteConfigKey::Difficulty_controller, 0},
  };
  return defaults;
}

RemoteConfigManager::RemoteConfigManager()
    : _seams(&BoardSeams::Get()), _link(&RemoteConfigLink::Instance()) {
  for (const DefaultEntry& e : Defaults()) _defaultMap.emplace(e.key, e.value);
  _seams->SetRemoteConfig(this);
}

RemoteConfigManager::~RemoteConfigManager() {
  // Another manager may have taken the seam since; clearing it then would unplug that one.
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

  for (const DefaultEntry& e : Defaults()) _configMap[e.key] = RemoteConfigSDK::GetValueInt(e.key);

  _link->OnValueUpdate.Add(MAKE_CALLBACK(this, &RemoteConfigManager::OnRemoteValueUpdate));
  // An initialized link has already raised OnInitialize, so a handler added now would wait for the
  // next FetchConfig.
  if (_link->IsInitialized) {
    ApplyDefaultsToLink();
  } else {
    _link->OnInitialize.Add(MAKE_CALLBACK(this, &RemoteConfigManager::ApplyDefaultsToLink));
  }
}

int RemoteConfigManager::GetValueInt(const std::string& key) const {
  // A stored 0 or -3 falls through to the default; a stored 2 is returned.
  if (auto it = _configMap.find(key); it != _configMap.end() && it->second > 0) return it->second;
  if (auto it = _defaultMap.find(key); it != _defaultMap.end()) return it->second;
  MDebug::LogError(kLogTag + "unknown remote setting \"" + key + "\"");
  return 0;
}

void RemoteConfigManager::OnRemoteValueUpdate() {
  OnValueUpdate.Raise();
}

void RemoteConfigManager::ApplyDefaultsToLink() {
  // The copy is needed because _defaultMap's std::less<> comparator makes it a different map type.
  RemoteConfigSDK::SetDefaults(std::map<std::string, int>(_defaultMap.begin(), _defaultMap.end()));
}

}  // namespace tenfold
