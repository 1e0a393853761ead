#include "app/Startup.h"

#include "board/MapCmdManager.h"
#include "board/MapRandomManager.h"
#include "engine/core/Log.h"
#include "foundation/Main.h"
#include "platform/AdService.h"
#include "platform/AnalyticsService.h"
#include "platform/RemoteConfigManager.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "play/PlayRandomBGM.h"
#include "play/PlayerData.h"
#include "play/SelectHandler.h"
#include "play/SoundManager.h"
#include "play/presentation/ThemeManager.h"
#include "progress/achieve/AchieveManager.h"
#include "progress/config/ConfigManger.h"
#include "ui/kit/LoadingManager.h"
#include "ui/kit/UIManager.h"
#include "ui/screens/records/AchievementPopups.h"

namespace tenfold {

namespace {

bool InitializeManagers(const StartupOptions& options) {
  ConfigManger::Instance().Initialize();
  if (!ConfigManger::Instance().IsLoaded()) return false;  // the loader wrote the line
  SoundManager::Instance().SetOutput(options.audio);
  SoundManager::Instance().Initialize();
  UIManager::Instance().Initialize();
  AnalyticsService::Instance().Initialize();
  MapCmdManager::Instance().Initialize();
  PlayerData::Instance().Initialize();
  AchieveManager::Instance().Initialize();
  AchieveManager::Instance().SetView(&AchievementPopups::Instance());
  SelectHandler::Instance().Initialize();
  AdService::Instance().Initialize();
  RemoteConfigManager::Instance().Initialize();
  MapRandomManager::Instance().Initialize();
  GameManager::Instance().Initialize();
  ThemeManager::Instance().Initialize();
  LevelManager::Instance().Initialize();
  PlayRandomBGM::Instance().Initialize();
  return true;
}

}  // namespace

bool Startup::Run(const StartupOptions& options) {
  // 1.
  Log::SetFilter(options.verbose ? LogLevel::Info : LogLevel::Error);
  // 2.
  Main::Instance().RecordFirstLaunch();
  // 3.
  if (!InitializeManagers(options)) return false;
  // 4.
  PlayRandomBGM::Instance().StartPlayMusic();
  // 5. and 6. The theme's scene is built from its template, so it has
  //    loaded by the time the call returns; the cover still stays its
  //    minimum time.
  LoadingManager& loading = LoadingManager::Instance();
  loading.SetMinimumShowTime(options.minimumLoadingTime ? LoadingManager::kDefaultMinimumShowTime : 0.f);
  return ThemeManager::Instance().LoadDefaultTheme();
}

}  // namespace tenfold
