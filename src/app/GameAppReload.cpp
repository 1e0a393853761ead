// GameApp::ReloadRun: the settings file could not be read when the run
// started, so the managers and screens were built from the backup's values
// or the defaults; now it reads again and the store holds its values (with
// the player's changes of this run laid over them). Every manager caches
// what it read, so the run is rebuilt from the store, as the next start
// would build it, rather than asking each to read again: nothing stale can
// be written back over the values that came back.
#include "app/GameApp.h"

#include "app/automation/AutomationDriver.h"
#include "engine/core/FileSettingsStore.h"
#include "engine/core/Log.h"
#include "foundation/Context.h"
#include "foundation/Main.h"
#include "play/player/HintManager.h"
#include "sdl/SdlFrontEnd.h"

namespace tenfold {

namespace {
// The toast saying that the save came back.
constexpr int kSaveBackText = 7701;
}  // namespace

void GameApp::ReloadRun() {
  // What the frame has not saved yet (a move after the boards' save) is the
  // player's and goes in first.
  Main::Instance().SaveNow();
  SettingsMap values = _store->Values();
  _context.reset();
  // Whatever the old managers wrote on their way out came from stale state.
  _store->ReplaceValues(std::move(values));
  BuildRun();
  if (!StartManagers()) {
    Log::Error("the game could not start again from the settings file that came back");
    _exitCode = kStartFailedExit;
    _quit = true;
    return;
  }
  HintManager::Instance().ShowHintById(kSaveBackText);
  _frontEnd->RedrawWhole();
  if (_driver) _driver->SceneReplaced(*_scene);
}

}  // namespace tenfold
