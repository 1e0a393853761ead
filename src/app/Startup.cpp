#include "app/Startup.h"

#include "engine/core/Log.h"
#include "foundation/Main.h"
#include "play/boot/StartupSteps.h"
#include "play/sound/PlayRandomBGM.h"
#include "play/sound/SoundManager.h"
#include "progress/achieve/AchieveManager.h"
#include "screens/records/AchievementPopups.h"
#include "screens/records/PendingAchievementAward.h"
#include "uikit/LoadingManager.h"

namespace tenfold {

namespace {

bool InitializeManagers(const StartupOptions& options) {
  SoundManager::Instance().SetOutput(options.audio);
  if (!StartupSteps::InitializeManagers()) return false;
  // Completed achievements show on the records screens.
  AchieveManager::Instance().SetView(&AchievementPopups::Instance());
  // Props of a reward box the last run closed before its tap.
  PendingAchievementAward::GrantLeftOver();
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
  // 5. The theme's scene is built from its template, so it has
  //    loaded by the time the call returns; the cover still stays its
  //    minimum time.
  LoadingManager& loading = LoadingManager::Instance();
  loading.SetMinimumShowTime(options.minimumLoadingTime ? LoadingManager::kDefaultMinimumShowTime : 0.f);
  return StartupSteps::LoadFirstScene();
}

}  // namespace tenfold
