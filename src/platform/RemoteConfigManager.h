#pragma once
// Tuning values from the host's remote configuration, each with a built-in
// default. Values are read from the host once, in Initialize (start-up), and
// kept for the run: a remote change takes effect at the next start.
//
// GetValueInt answers the host's value when it is above 0 and the default
// otherwise, so a key whose default is 0 can only be switched on remotely and a
// host that does not know a key (answering 0) never overrides anything.
//
// The manager is also the board's remote-config seam from the moment it exists
// (the board reads "Increase_controller" and "Difficulty_controller" through it).

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/seams/IRemoteConfigManager.h"
#include "foundation/Singleton.h"
#include "platform/ActionEvent.h"

namespace tenfold {

class BoardSeams;
class RemoteConfigLink;

class RemoteConfigManager : public Singleton<RemoteConfigManager>, public IRemoteConfigManager {
 public:
  struct DefaultEntry {
    const char* key;
    int value;
  };

  RemoteConfigManager();
  ~RemoteConfigManager() override;
  RemoteConfigManager(const RemoteConfigManager&) = delete;
  RemoteConfigManager& operator=(const RemoteConfigManager&) = delete;

  void Initialize() override;

  int GetValueInt(const std::string& key) const override;

  // Raised after the remote-config link reports an update.
  ActionEvent OnValueUpdate;

  // Every key with its default, in table order.
  static const std::vector<DefaultEntry>& Defaults();

 private:
  void OnRemoteValueUpdate();
  void ApplyDefaultsToLink();

  std::map<std::string, int, std::less<>> _defaultMap;
  std::map<std::string, int, std::less<>> _configMap;
  bool _initialized = false;

  // Both are created before this manager (in its constructor), so the Context
  // destroys them after it and the pointers stay valid in the destructor.
  BoardSeams* _seams = nullptr;
  RemoteConfigLink* _link = nullptr;
};

}  // namespace tenfold
