/*
 * Holds the back-key actions as a stack, newest at the end of a vector, and sends pause, quit and
 * exit through the same save. A back press leaves popping to the action it runs.
 */
#include "foundation/Main.h"

#include <algorithm>
#include <string>

#include "engine/core/SettingsStore.h"
#include "foundation/MDebug.h"

namespace tenfold {

void Main::RecordFirstLaunch() {
  ISettingsStore& store = Context::Current().Store();
  // A missing key reads as 0, so the first run gets true and stores 1. A second call in that run
  // would read the 1 and turn the flag false.
  _isFirstLaunchGame = store.GetInt(kFirstLaunchKey, 0) == 0;
  if (_isFirstLaunchGame) store.SetInt(kFirstLaunchKey, 1);
}

int Main::AddKeyEscapeEvt(std::function<void()> action) {
  // Ids count up from 1 and a removed one is not handed out again, so an old id can't remove a
  // newer entry.
  const int id = _nextKeyEscapeId++;
  _keyEscapeEvt.push_back({id, std::move(action)});
  return id;
}

void Main::RemoveKeyEscapeEvt(int id) {
  const auto it = std::find_if(_keyEscapeEvt.begin(), _keyEscapeEvt.end(),
                               [id](const KeyEscapeEntry& e) { return e.id == id; });
  if (it == _keyEscapeEvt.end()) {
    MDebug::LogError("RemoveKeyEscapeEvt: no back-key entry " + std::to_string(id));
    return;
  }
  _keyEscapeEvt.erase(it);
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
    Exit();
    return;
  }
  // Copy: the action usually closes its screen, which pops this very entry.
  auto top = _keyEscapeEvt.back().action;
  if (top) top();
}

void Main::Exit() {
  SaveNow();
  if (_exitAction) _exitAction();
}

void Main::OnApplicationPause(bool /*paused*/) {
  SaveNow();
}

void Main::OnApplicationQuit() {
  SaveNow();
}

void Main::SaveNow() {
  if (_beforeSave) _beforeSave();
  Context::Current().Store().Save();
}

}  // namespace tenfold
