#pragma once
// LifecycleManager: the relay that the host calls when the application goes to
// the background or comes back. The host addresses it by object name
// (OBJ_NAME) through the bridge; the relay registers itself there when it is
// created, so creating it once at start-up is all the wiring there is.
//
// The advertising services switch the relay off while a full-screen
// advertisement is shown (SetValidate(false), at once) and back on afterwards
// (SetValidate(true), which takes effect two frames later): returning from an
// advertisement is reported by the host as entering the foreground, and that
// report must not reach the game. Switching off also cancels an enable that is
// still pending, so an advertisement that starts right after another one is
// not reported by the first one's late enable.

#include "foundation/Callback.h"
#include "foundation/Singleton.h"
#include "platform/ActionEvent.h"

namespace tenfold {

class LifecycleManager : public Singleton<LifecycleManager> {
 public:
  static constexpr const char* OBJ_NAME = "LifecycleManager";

  LifecycleManager();
  ~LifecycleManager() override;

  // Called by the host (through InlandSdkTools::SendToGame); each raises its
  // event when the relay is on and the event has subscribers.
  void OnApplicationEnterForeground();
  void OnApplicationEnterBackground();

  void SetValidate(bool validate);
  bool IsValidate() const { return _isValidate; }

  ActionEvent OnEnterForeground;
  ActionEvent OnEnterBackground;

 private:
  void ApplyValidateOn();

  bool _isValidate = true;
  bool _enablePending = false;
};

}  // namespace tenfold
