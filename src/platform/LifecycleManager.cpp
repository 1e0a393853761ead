#include "platform/LifecycleManager.h"

#include "foundation/Scheduler.h"
#include "platform/InlandSdkTools.h"

namespace tenfold {

LifecycleManager::LifecycleManager() {
  // The scheduler is touched first so that it outlives this relay, which may
  // still have an enable queued on it when the run ends.
  Scheduler::Instance();
  InlandSdkTools& bridge = InlandSdkTools::Instance();
  // The messages are named as the host sends them ("Forground" included).
  bridge.RegisterReceiver(OBJ_NAME, "OnApplicationEnterForground",
                          [this](const std::string&) { OnApplicationEnterForeground(); });
  bridge.RegisterReceiver(OBJ_NAME, "OnApplicationEnterBackground",
                          [this](const std::string&) { OnApplicationEnterBackground(); });
}

LifecycleManager::~LifecycleManager() {
  // The bridge may already be gone when the run ends, hence the lookup that can answer null.
  if (InlandSdkTools* bridge = InlandSdkTools::FindInstance()) {
    bridge->UnregisterReceiver(OBJ_NAME, "OnApplicationEnterForground");
    bridge->UnregisterReceiver(OBJ_NAME, "OnApplicationEnterBackground");
  }
  if (_enablePending)
    if (Scheduler* s = Scheduler::FindInstance())
      s->RemoveFrame(MAKE_CALLBACK(this, &LifecycleManager::ApplyValidateOn));
}

void LifecycleManager::OnApplicationEnterForeground() {
  if (_isValidate && !OnEnterForeground.Empty()) OnEnterForeground.Raise();
}

void LifecycleManager::OnApplicationEnterBackground() {
  if (_isValidate && !OnEnterBackground.Empty()) OnEnterBackground.Raise();
}

void LifecycleManager::SetValidate(bool validate) {
  Scheduler& scheduler = Scheduler::Instance();
  if (!validate) {
    if (_enablePending) {
      // Uses the same object and method as the AddFrame below, so it takes out the queued enable.
      scheduler.RemoveFrame(MAKE_CALLBACK(this, &LifecycleManager::ApplyValidateOn));
      _enablePending = false;
    }
    _isValidate = false;
    return;
  }
  // A repeated call does not restart the two-frame wait. _isValidate keeps its old value until
  // ApplyValidateOn runs.
  if (_enablePending) return;  // one enable is already on its way
  _enablePending = true;
  scheduler.AddFrame(2, false, MAKE_CALLBACK(this, &LifecycleManager::ApplyValidateOn));
}

void LifecycleManager::ApplyValidateOn() {
  _enablePending = false;
  _isValidate = true;
}

}  // namespace tenfold
