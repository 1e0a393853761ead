#pragma once
// GameApp: one run of the game binary. Start() parses the command line,
// checks the data folder, the assets, the font, the tables and the templates,
// and only then opens the settings store and brings the game up (Boot.h).
// Frame() is the whole frame, called once per frame by the native loop (or,
// in a browser build, by the page's animation callback): nothing in the game
// blocks or loops on its own. Finish() flushes the store and tears down.
//
// The frame, in this order:
//   1. input: the platform's events (pointer, back key, focus) and the
//      automation script's step
//   2. Scheduler.Update
//   3. the back key (Main's stack)
//   4. the managers' per-frame steps: selection input, the bomb's aiming,
//      the boards' coalesced save, the no-touch timer, the loading
//      countdown, the screens' close notifications; then the scene's
//      behaviours
//   5. tweens, the behaviours' late step and the bomb marker
//   6. draw: Bottom canvas, the board scene, Middle canvas, Top canvas
//   7. the settings store writes if it changed and its interval has passed
//
// Exit codes: 0 a normal end, 1 an automation step failed, 2 the game could
// not start (bad command line, unusable data folder, missing or damaged
// assets, no font; one message says which).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/FrameStats.h"
#include "engine/core/Clock.h"
#include "platform/CommandLine.h"

namespace tenfold {

class AutomationDriver;
class Boot;
class Context;
class DesktopHost;
class FileSettingsStore;
class LaterTemplateCheck;
class Scene;
class SceneServices;
class SdlAudioOutput;
class SdlFrontEnd;
struct Script;

class GameApp {
 public:
  static constexpr const char* kSettingsFileName = "settings.json";
  // Where the window was last left ("x,y,w,h", sdl/WindowPlace).
  static constexpr const char* kWindowPlaceKey = "WindowPlace";
  static constexpr float kFixedStep = 1.f / 60.f;
  // The exit code of a run that could not start (see above).
  static constexpr int kStartFailedExit = 2;

  GameApp();
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // An exit code when the run ends before the first frame.
  std::optional<int> Start(int argc, const char* const* argv);
  void Frame();
  bool Running() const { return !_quit; }
  // True when frames should follow the wall clock (not a scripted headless
  // run, which runs as fast as it can on its fixed game-time step).
  bool PacedToRealTime() const;
  int Finish();

  // Hooks for the browser page's tests and its "page hidden" handler
  // (GameAppProbe.cpp): the automation state dump as JSON text; where a
  // target ("cell:N" or a node path) is in window coordinates, as
  // {"x":..,"y":..,"w":..,"h":..} (its centre and size) or {"error":".."};
  // and an immediate write of the store.
  std::string DumpJson() const;
  std::string WindowPointJson(const std::string& target);
  void SaveNow();
  // The game has started and its loading cover no longer holds input.
  bool Interactive() const;

 private:
  std::optional<int> Prepare(std::optional<Script>& script);
  void OpenRun();
  void BuildRun();
  bool StartManagers();
  // Rebuilds the run (managers, scene, screens) from the store's values, for
  // a save that became readable during the run (GameAppReload.cpp).
  void ReloadRun();
  void StartDriver(Script script);
  void OpenSound();
  void EnterBackground();
  void EnterForeground();
  void RememberWindowPlace();

  FrameStats _stats;
  std::unique_ptr<LaterTemplateCheck> _laterTemplates;
  CommandLineOptions _options;
  std::filesystem::path _dataDir;
  std::unique_ptr<SceneServices> _sceneServices;
  std::unique_ptr<Boot> _boot;
  std::unique_ptr<SdlFrontEnd> _frontEnd;
  std::unique_ptr<SdlAudioOutput> _audio;
  std::unique_ptr<FileSettingsStore> _store;
  ManualClock _manualClock;
  RealClock _realClock;
  IClock* _clock = nullptr;
  std::unique_ptr<Context> _context;
  std::shared_ptr<DesktopHost> _host;
  std::unique_ptr<AutomationDriver> _driver;
  Scene* _scene = nullptr;
  bool _quit = false;
  bool _finished = false;
  bool _returnedStartupMemory = false;
  int _exitCode = 0;
};

}  // namespace tenfold
