#pragma once
// The remote-config manager's thin link to the host bridge. The reads go
// straight to InlandSdkTools' GetConfig* operations. The link's own state (the
// two events and IsInitialized) belongs to the run, so it lives in the Context
// as RemoteConfigLink and the static facade reaches it there.
//
// FetchConfig is the host's "values are in" signal: it marks the link
// initialized, raises and then drops the OnInitialize handlers, then raises
// OnValueUpdate. Nothing in the game calls it today; the host may.

#include <map>
#include <string>

#include "foundation/Singleton.h"
#include "platform/ActionEvent.h"

namespace tenfold {

class RemoteConfigLink : public Singleton<RemoteConfigLink> {
 public:
  ActionEvent OnValueUpdate;
  ActionEvent OnInitialize;
  bool IsInitialized = false;
};

class RemoteConfigSDK {
 public:
  static int GetValueInt(const std::string& key);
  static float GetValueFloat(const std::string& key);
  static bool GetValueBool(const std::string& key);
  static std::string GetValueString(const std::string& key);

  static void FetchConfig();
  static void FetchComplete();
  // The host keeps its own defaults; ours stay in RemoteConfigManager.
  static void SetDefaults(const std::map<std::string, int>& defaults);

  static bool IsInitialized() { return RemoteConfigLink::Instance().IsInitialized; }
  static ActionEvent& OnValueUpdate() { return RemoteConfigLink::Instance().OnValueUpdate; }
  static ActionEvent& OnInitialize() { return RemoteConfigLink::Instance().OnInitialize; }
};

}  // namespace tenfold
