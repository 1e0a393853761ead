#include "foundation/Main.h"

#include "engine/core/SettingsStore.h"
#include "foundation/MDebug.h"

namespace tenfold {

void Main::RecordFirstLaunch() {
  ISettingsStore& store = Context::Current().Store();
  _isFirstLaunchGame = store.GetInt(kFirstLaunchKey, 0) == 0;
  if (_isFirstLaunchGame) store.SetInt(kFirstLaunchKey, 1);
}

void Main::AddKeyEscapeEvt(std::function<void()> action) {
  _keyEscapeEvt.push_back(std::move(action));
}

void Main::RemoveTopKeyEscapeEvt() {
  if (_keyEscapeEvt.empty()) {
    MDebug::LogError("RemoveTopKeyEscapeEvt on an empty back-key stack");
    return;
  }
  _keyEscapeEvt.pop_back();
}

void Main::OnBackKey() {
  if (_keyEscapeEvt.empty()) {
    Context::Current().Store().Save();
    if (_exitAction) _exitAction();
    return;
  }
  // Copy: the action usually closes its screen, which pops this very entry.
  auto top = _keyEscapeEvt.back();
  if (top) top();
}

void Main::OnApplicationPause(bool /*paused*/) {
  Context::Current().Store().Save();
}

void Main::OnApplicationQuit() {
  Context::Current().Store().Save();
}

}  // namespace tenfold
