#include "app/GameApp.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/AssetsLocator.h"
#include "app/Preflight.h"
#include "board/solver/SolveCommand.h"
#include "app/SdlAudioOutput.h"
#include "app/SystemLanguage.h"
#include "app/automation/AutomationDriver.h"
#include "app/automation/StateDump.h"
#include "board/MapBase.h"
#include "engine/core/FileSettingsStore.h"
#include "engine/core/FreeMemory.h"
#include "engine/core/LaterFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Input.h"
#include "engine/scene/KeyFeed.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "foundation/CalendarClock.h"
#include "foundation/Context.h"
#include "foundation/Main.h"
#include "foundation/Scheduler.h"
#include "platform/DesktopHost.h"
#include "platform/InlandSdkTools.h"
#include "platform/LifecycleManager.h"
#include "play/boot/Boot.h"
#include "play/boot/FrameSteps.h"
#include "play/game/ClearableManager.h"
#include "play/game/LevelManager.h"
#include "play/game/ShortestWayManager.h"
#include "play/guide/GuideManager.h"
#include "play/player/HintManager.h"
#include "play/presentation/CellViewFinder.h"
#include "play/presentation/FullScreenMask.h"
#include "play/presentation/ThemeManager.h"
#include "progress/config/LocalizeManager.h"
#include "screens/RegisterScreens.h"
#include "sdl/SdlClipboard.h"
#include "sdl/SdlFrontEnd.h"
#include "sdl/SdlPaths.h"
#include "sdl/WindowPlace.h"
#include "uikit/LoadingManager.h"
#include "uikit/SceneHolder.h"
#include "uikit/UIManager.h"

#ifndef TENFOLD_VERSION
#define TENFOLD_VERSION "0.0.0"
#endif
#ifndef TENFOLD_ASSETS_DIR
#define TENFOLD_ASSETS_DIR ""
#endif
#ifndef TENFOLD_INSTALLED_ASSETS
#define TENFOLD_INSTALLED_ASSETS ""
#endif

namespace tenfold {

namespace {

constexpr int kStartFailed = GameApp::kStartFailedExit;
constexpr int kScriptFailed = 1;
constexpr const char* kOrgName = "Tenfold";
constexpr const char* kAppName = "Tenfold";
// The toast saying that progress is not being saved (the file cannot be read).
constexpr int kSavingBlockedText = 6700;
// The toast saying that a save failed (the store keeps retrying).
constexpr int kSaveFailedText = 7700;
// Bare frames timed for the frame benchmark's floor.
constexpr int kFloorFrames = 300;
// The sound effects' folder: when it comes after the start, so does the device.
constexpr const char* kSoundFolder = "Sound/";
// Behind every screen, and in the window's bars: the theme's ground.
Rgba Background() {
  const ThemeManager* themes = ThemeManager::FindInstance();
  return Rgba(themes ? themes->Ground() : ThemeManager::kStartGround);
}

// Start-up failures (and the note that sound is off) are one line on stderr,
// whatever the log filter says.
void Say(const std::string& message) {
  std::fprintf(stderr, "tenfold: %s\n", message.c_str());
}

}  // namespace

GameApp::GameApp() = default;

GameApp::~GameApp() {
  LaterFiles::Forget(this);
  // Managers first (they may still talk to the store and the host), then
  // the store (its last write done), then the window, and the sound last:
  // the process is ending, so its device is left to the process's end
  // rather than closed with a wait of a tenth of a second.
  _driver.reset();
  _context.reset();
  _host.reset();
  _store.reset();
  _frontEnd.reset();
  _boot.reset();
  _sceneServices.reset();
  if (_audio) _audio->LeaveForExit();
  _audio.reset();
}

bool GameApp::PacedToRealTime() const {
  return !(_options.headless && _driver);
}

std::optional<int> GameApp::Start(int argc, const char* const* argv) {
#ifdef SIGXFSZ
  // Past a file-size limit (ulimit -f) a write fails with EFBIG, which the
  // store reports and retries; the signal's default would kill the game
  // instead, at its first save.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  CommandLineResult cl = ParseCommandLine(argc, argv, TENFOLD_VERSION);
  if (!cl.out.empty()) std::fputs(cl.out.c_str(), stdout);
  if (!cl.err.empty()) std::fputs(cl.err.c_str(), stderr);
  if (cl.ShouldExit()) return *cl.exitCode;
  if (cl.options.solve) {
    // A question for the solver alone: no window, no settings, no game.
    const SolveOutput solved = SolveCommand::Run(*cl.options.solve);
    std::fputs(solved.out.c_str(), stdout);
    std::fputs(solved.err.c_str(), stderr);
    return solved.exitCode;
  }
  _options = cl.options;
  Log::SetFilter(_options.verbose ? LogLevel::Info : LogLevel::Error);

  std::optional<Script> script;
  if (auto failed = Prepare(script)) return failed;

  // No sound device is no reason to stop: the game then plays muted. Where
  // the sounds come after the start (the browser's second data package), the
  // device opens when they are there: the page's audio context costs its
  // first frame tens of milliseconds, and it may not play before the
  // player's first tap anyway.
  _audio = std::make_unique<SdlAudioOutput>();
  if (LaterFiles::Coming(kSoundFolder))
    LaterFiles::WhenArrived(this, [this] { OpenSound(); });
  else
    OpenSound();

  // Everything checked: from here on the player's data is ours to touch.
  OpenRun();
  if (!StartManagers()) return kStartFailed;
  // The first launch starts its own tutorial (without a close button).
  if (_options.tutorial && !GuideManager::Instance().IsFirstGuide) GuideManager::Instance().ShowGuide(true);
  // The store has said why in its error line; the player hears it once too.
  if (_store->SavingBlocked()) HintManager::Instance().ShowHintById(kSavingBlockedText);
  // What the store is told from here on is the player's doing.
  _store->BeginPlay();

  if (script) StartDriver(std::move(*script));
  return std::nullopt;
}

bool GameApp::StartManagers() {
  RunOptions run;
  run.minimumLoadingTime = _options.minLoading;
  run.audio = _audio.get();
  return _boot->Start(run);
}

// The store, the clock and the host with the remote settings, then the run
// the managers start in.
void GameApp::OpenRun() {
  _store = std::make_unique<FileSettingsStore>(_dataDir / kSettingsFileName);
  _clock = _options.headless ? static_cast<IClock*>(&_manualClock) : static_cast<IClock*>(&_realClock);
  _host = std::make_shared<DesktopHost>();
  _host->SetClipboardWriter([](const std::string& text) { return SdlClipboard::SetText(text); });
  _host->LoadRemoteConfigFor(_options.remoteConfig, _dataDir);
  BuildRun();
  // --lang is the settings screen's language row for scripts: the choice is
  // stored before the texts are read. Without it a first launch takes the
  // system's language and keeps it at once (a later launch, or a player of
  // an older version without the key, keeps what they had).
  if (_options.language) {
    _store->SetInt(
        LocalizeManager::kLanguageKey,
        static_cast<int>(*_options.language == "en" ? EAppLanguage::English : EAppLanguage::Chinese));
  } else if (!_store->HasKey(LocalizeManager::kLanguageKey) && _store->GetInt(Main::kFirstLaunchKey, 0) == 0) {
    _store->SetInt(LocalizeManager::kLanguageKey, static_cast<int>(SystemLanguage::Choose()));
  }
}

// The run's context and the scene, tied to the store, the clock and the host.
void GameApp::BuildRun() {
  _context = std::make_unique<Context>(*_store, *_clock);
  if (_options.seed) _context->ReseedGlobalRandom(*_options.seed);
  if (_options.today) CalendarClock::Instance().SetNow(*_options.today);

  // The scheduler before everything that queues on it, so it outlives them.
  Scheduler::Instance();
  Scene& scene = SceneHolder::Instance().Current();
  _scene = &scene;
  // World units are the window's design units.
  const Viewport& viewport = _frontEnd->App().GetViewport();
  scene.SetScreenSize({viewport.designWidth, viewport.designHeight});
  LifecycleManager::Instance();  // the host reports to it by name from now on
  InlandSdkTools::Instance().SetHost(_host);
#ifndef __EMSCRIPTEN__
  // A page has nothing to quit to: there the back key on home does nothing.
  Main::Instance().SetExitAction([] { InlandSdkTools::Instance().ExitSDK(); });
#endif
  // A move made after this frame's board save (a tween's end, a timer) is
  // written before any flush, so a quit or a trip to the background keeps it.
  Main::Instance().SetBeforeSaveAction([] {
    if (LevelManager* level = LevelManager::FindInstance()) level->SavePendingBoards();
  });
}

// The automation driver, reaching the game through the same paths a player's
// input takes.
void GameApp::StartDriver(Script script) {
  AutomationEnv env;
  env.scene = _scene;
  env.clock = _clock;
  env.revealCell = [](int index, std::string& why) { return CellViewFinder::Reveal(index, why); };
  env.cellView = [](int index, std::string& why) { return CellViewFinder::ViewOf(index, why); };
  env.passingCover = [](const Node& hit) {
    // The loading cover of the first second and the board's short touch
    // blocker while a row goes.
    if (hit.GetComponentInParent<FullScreenMask>() != nullptr) return true;
    const Node* cover = UIManager::Instance().GetGameUIRoot(LoadingManager::kLoadingUIName);
    return cover != nullptr && (&hit == cover || hit.IsChildOf(*cover));
  };
  env.dumpState = [this] { return DumpState(*_clock); };
  env.conditionMet = [](const std::string& condition) {
    if (condition == "shortest") {
      const ShortestWayManager* shortest = ShortestWayManager::FindInstance();
      return shortest == nullptr || !shortest->Searching();
    }
    const ClearableManager* clearable = ClearableManager::FindInstance();
    return clearable == nullptr || clearable->Settled();
  };
  env.screenshot = [this](const std::filesystem::path& file, std::string& error) {
    return _frontEnd->SaveScreenshot(file, error);
  };
  _driver = std::make_unique<AutomationDriver>(std::move(script), std::move(env));
}

std::optional<int> GameApp::Prepare(std::optional<Script>& script) {
  if (_options.script) {
    std::string error;
    script = LoadScript(*_options.script, error);
    if (!script) {
      Say(error);
      return kStartFailed;
    }
  }

  if (_options.dataDir) {
    _dataDir = *_options.dataDir;
  } else {
    std::string error;
    auto pref = SdlPaths::PrefPath(kOrgName, kAppName, error);
    if (!pref) {
      Say(error + "; name a folder with --data-dir");
      return kStartFailed;
    }
    _dataDir = *pref;
  }
  // The remote settings must be a file of reasonable size: a folder, a FIFO
  // or a huge file is a mistake to report, not a file to parse (or wait on).
  if (const std::string refusal =
          DesktopHost::RemoteConfigRefusal(DesktopHost::RemoteConfigFile(_options.remoteConfig, _dataDir));
      !refusal.empty()) {
    Say(refusal);
    return kStartFailed;
  }
  AssetsLookup assets = LocateAssets(std::getenv("TENFOLD_ASSETS"), SdlPaths::BasePath(), TENFOLD_INSTALLED_ASSETS,
                                     TENFOLD_ASSETS_DIR);
  if (!assets.dir) {
    Say(assets.error);
    return kStartFailed;
  }
  // The run's component types, templates, measurer and keys, for all of it
  // (a rebuilt run keeps them); the boot registers every component type the
  // templates use before the first template loads.
  _sceneServices = std::make_unique<SceneServices>();
  BootOptions boot;
  boot.assets = *assets.dir;
  boot.screens = GameScreenKit();
  _boot = std::make_unique<Boot>(std::move(boot));
  // Parsing every template is the longest check and the data folder's write
  // test mostly waits on the disk: both run while the window opens. Without
  // threads the rest of the templates are checked after the start, a
  // template a frame.
#ifdef TENFOLD_NO_THREADS
  constexpr bool kEveryTemplateFirst = false;
  _laterTemplates = std::make_unique<LaterTemplateCheck>(*assets.dir);
#else
  constexpr bool kEveryTemplateFirst = true;
#endif
  auto templates = StartTemplateCheck(*_sceneServices, *assets.dir,
                                      std::string(UIManager::kDefaultResPath) + LoadingManager::kLoadingUIName,
                                      kEveryTemplateFirst);
  BackgroundCheck writable([dir = _dataDir] {
    std::string why;
    return FileSettingsStore::CanWrite(dir, &why) ? std::string() : why;
  });

  SdlAppConfig config;
  config.headless = _options.headless;
  // The window opens where the player left it: read before the store may be
  // opened (that waits for every check), without touching the file.
  if (!_options.headless) {
    if (auto text = FileSettingsStore::PeekString(_dataDir / kSettingsFileName, kWindowPlaceKey)) {
      config.place = WindowPlace::Parse(*text);
      if (!config.place) Log::Warning(std::string(kWindowPlaceKey) + " \"" + *text + "\" is no window place; using the default");
    }
  }
  // A size asked for on the command line goes before the remembered one.
  if (_options.windowSize) {
    config.windowWidth = _options.windowSize->width;
    config.windowHeight = _options.windowSize->height;
  }
  std::string error;
  _frontEnd = SdlFrontEnd::Create(config, error);
  // A data folder the game cannot write is said first, as the first thing
  // that stops a start.
  if (!writable.Failure().empty()) {
    Say("cannot keep the game's data: " + writable.Failure());
    return kStartFailed;
  }
  if (!_frontEnd) {
    Say(error);
    return kStartFailed;
  }
  // Tests of the partial redraw: each one is compared with a whole redraw.
  if (const char* check = std::getenv("TENFOLD_CHECK_REDRAW"); check && *check && std::string(check) != "0")
    _frontEnd->SetCheckPartialRedraw(true);

  if (!templates->Failure().empty()) {
    Log::Error(templates->Failure());
    return kStartFailed;
  }
  if (!CheckTables()) return kStartFailed;
  return std::nullopt;
}

void GameApp::Frame() {
  if (_quit) return;
  _stats.BeginFrame();
  if (_options.headless)
    _manualClock.Step(kFixedStep);
  else
    _realClock.BeginFrame();
  const float dt = _clock->DeltaTime();
  Scene& scene = *_scene;
  scene.Events().time = static_cast<float>(_clock->Time());

  // 1. Input. The key feed holds this frame's keys only, from the keyboard or the script.
  _sceneServices->Keys().BeginFrame();
  // What changes on screen is told to the scene (SceneChanges): pointer
  // events, tweens, behaviours and the managers' steps say it themselves;
  // the frame says it for the rest of what it runs.
  const FrontEndEvents events = _frontEnd->PumpInput(scene);
  if (events.anyEvent) scene.MarkChanged();
  if (events.enteredBackground) EnterBackground();
  if (events.enteredForeground) EnterForeground();
  if (events.windowPlaceChanged) RememberWindowPlace();
  if (_driver) {
    const bool idle = _driver->Idle();
    _driver->OnInput();
    if (!idle || !_driver->Idle()) scene.MarkChanged();
  }

  // 2.
  Scheduler& scheduler = Scheduler::Instance();
  scheduler.Update();
  if (scheduler.CallsLastUpdate() > 0) scene.MarkChanged();
  // 3.
  if (scene.GetInput().backKeyDown) {
    Main::Instance().OnBackKey();
    scene.MarkChanged();
  }
  // 4. and 5. The managers' per-frame steps, then tweens and what follows the
  //    moved views, in the order FrameSteps writes down.
  FrameSteps::Update(scene, dt);
  FrameSteps::LateUpdate(scene, dt);
  // 6. (the draw order of the layers is the theme's, see ThemeManager)
  _frontEnd->Draw(scene, Background(), scene.TakeChanges());
  if (_driver) _driver->AfterDraw();
  _frontEnd->Present();
  scene.ReapDestroyed();
  // 7.
  _store->Tick(_clock->Time());
  // A scripted headless run steps its clock as fast as frames go: its saves
  // land in the frame they start, so what the script sees is the same on a
  // busy machine.
  if (!PacedToRealTime()) _store->WaitForWrites();
  // The error line has the details; the player hears once that saving fails.
  if (_store->TakeSaveFailure()) {
    HintManager::Instance().ShowHintById(kSaveFailedText);
    scene.MarkChanged();  // after this frame's drawing: the next one shows it
  }

  // Builds without threads check the templates after the start (Prepare).
  if (_laterTemplates) {
    if (const std::string failure = _laterTemplates->Step(); !failure.empty()) Log::Error(failure);
    if (_laterTemplates->Done()) _laterTemplates.reset();
  }

  const bool interactive = !LoadingManager::Instance().IsLoading();
  _stats.EndFrame(interactive, _frontEnd->FrameDrawn());
  // The start-up's scratch work is over once the player can play: the
  // template check's threads and the tables' scratch run leave free pages.
  if (interactive && !_returnedStartupMemory) {
    _returnedStartupMemory = true;
    ReturnFreeMemory();
  }

  // A save that could not be read at the start has come back: the run
  // starts again from its values, as a new start would.
  if (_store->TakeReloaded()) ReloadRun();

  if (events.quit || _host->ExitRequested()) _quit = true;
  if (_driver) {
    if (_driver->Failed()) {
      _exitCode = kScriptFailed;
      _quit = true;
    } else if (_driver->QuitRequested() || (_driver->Done() && _options.headless)) {
      // A headless run has nobody to carry on after its script.
      _quit = true;
    }
  }
}

void GameApp::OpenSound() {
  // Said once, whatever the log filter: a player who hears nothing knows why.
  // (--verbose shows SDL's own words on it.)
  if (!_audio->Open() && !_options.headless) Say("sound is off: no sound device was found");
}

void GameApp::EnterBackground() {
  DesktopHost::ReportEnterBackground();
  Main::Instance().OnApplicationPause(true);
  if (_scene) _scene->MarkChanged();
}

void GameApp::EnterForeground() {
  DesktopHost::ReportEnterForeground();
  Main::Instance().OnApplicationPause(false);
  if (_scene) _scene->MarkChanged();
}

void GameApp::RememberWindowPlace() {
  const std::optional<WindowRect> place = _frontEnd->App().NormalPlace();
  if (!place) return;  // full screen or maximised: the plain window's place stays
  const std::string text = WindowPlace::Format(*place);
  if (_store->GetString(kWindowPlaceKey) != text) _store->SetString(kWindowPlaceKey, text);
}

int GameApp::Finish() {
  if (_finished) return _exitCode;
  _finished = true;
  if (_driver && _driver->Failed()) Say(_driver->Failure());
  if (_frontEnd && _frontEnd->CheckingPartialRedraw()) {
    const SdlFrontEnd::RedrawCheck& check = _frontEnd->PartialRedrawCheck();
    Say("redraw check: " + std::to_string(check.frames) + " partly redrawn frames, " +
        std::to_string(check.differing) + " differing from a whole redraw" +
        (check.first.empty() ? "" : " (first: " + check.first + ")"));
  }
  if (_context) Main::Instance().OnApplicationQuit();
  // The floor of the frame benchmark: what the same window costs with
  // nothing drawn, measured in this run so that both share the machine's mood.
  if (_stats.Enabled() && _frontEnd)
    _stats.MeasureFloor(
        [this] {
          _frontEnd->App().BeginFrame(Background());
          _frontEnd->App().Present();
        },
        kFloorFrames);
  _stats.Write();
  return _exitCode;
}

}  // namespace tenfold
