#include "platform/RemoteConfigSDK.h"

#include "platform/InlandSdkTools.h"

namespace tenfold {

int RemoteConfigSDK::GetValueInt(const std::string& key) {
  return InlandSdkTools::Instance().GetConfigInt(key);
}
float RemoteConfigSDK::GetValueFloat(const std::string& key) {
  return InlandSdkTools::Instance().GetConfigFloat(key);
}
bool RemoteConfigSDK::GetValueBool(const std::string& key) {
  return InlandSdkTools::Instance().GetConfigBoolean(key);
}
std::string RemoteConfigSDK::GetValueString(const std::string& key) {
  return InlandSdkTools::Instance().GetConfigString(key);
}

void RemoteConfigSDK::FetchConfig() {
  RemoteConfigLink& link = RemoteConfigLink::Instance();
  link.IsInitialized = true;
  // Initialization handlers run once: take them out before raising so a
  // handler that subscribes again waits for the next fetch.
  ActionEvent once = link.OnInitialize;
  link.OnInitialize.Clear();
  once.Raise();
  FetchComplete();
}

void RemoteConfigSDK::FetchComplete() {
  RemoteConfigLink::Instance().OnValueUpdate.Raise();
}

void RemoteConfigSDK::SetDefaults(const std::map<std::string, int>& defaults) {
  (void)defaults;
}

}  // namespace tenfold
