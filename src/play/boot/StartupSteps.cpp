/*
 * Runs the managers' Initialize calls from one constant table that pairs a name with a function.
 * InitializeManagers walks the table from the top and stops at the first step that returns false,
 * and ManagerNames lists the same table, so the names cannot drift from the order. The steps share
 * the Init template, except the configuration, the one step that can report failure.
 */
#include "play/boot/StartupSteps.h"

#include <iterator>

#include "board/MapRandomManager.h"
#include "board/cmd/MapCmdManager.h"
#include "platform/AnalyticsService.h"
#include "platform/RemoteConfigManager.h"
#include "play/feedback/MoveFeedback.h"
#include "play/game/DailyDealManager.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/input/SelectHandler.h"
#include "play/leaderboard/HeadIconManager.h"
#include "play/leaderboard/LeaderBoardManager.h"
#include "play/leaderboard/UserManager.h"
#include "play/player/PlayerData.h"
#include "play/presentation/ThemeManager.h"
#include "play/rewards/DailyRewardManager.h"
#include "play/rewards/PropGiftManager.h"
#include "play/rewards/RateManager.h"
#include "play/rewards/RecommendModeManager.h"
#include "play/sound/PlayRandomBGM.h"
#include "play/sound/SoundManager.h"
#include "progress/achieve/AchieveManager.h"
#include "progress/config/ConfigManager.h"
#include "uikit/UIManager.h"

namespace tenfold::StartupSteps {

namespace {

// A plain function pointer and a view of a string literal keep the table constexpr, with nothing
// to build at run time.
struct Step {
  std::string_view name;
  bool (*initialize)();
};

// Gives a manager's Initialize the signature the table needs. It returns true whatever happened
// inside, so a manager whose failure must stop the start-up needs a function of its own, as the
// configuration has.
template <class Manager>
bool Init() {
  Manager::Instance().Initialize();
  return true;
}

// Success is read from IsLoaded after the call. This step stands first, so when it fails no other
// manager has been initialised.
bool InitConfig() {
  ConfigManager::Instance().Initialize();
  return ConfigManager::Instance().IsLoaded();
}

// The start-up order. Each "//" line marks the place of a manager the game
// does not have yet: replace it with the manager's line.
constexpr Step kSteps[] = {
    {"ConfigManager", InitConfig},
    {"SoundManager", Init<SoundManager>},
    {"UIManager", Init<UIManager>},
    {"AnalyticsService", Init<AnalyticsService>},
    {"MapCmdManager", Init<MapCmdManager>},
    {"PlayerData", Init<PlayerData>},
    {"AchieveManager", Init<AchieveManager>},
    {"SelectHandler", Init<SelectHandler>},
    {"RecommendModeManager", Init<RecommendModeManager>},
    {"RateManager", Init<RateManager>},
    {"UserManager", Init<UserManager>},
    {"HeadIconManager", Init<HeadIconManager>},
    // the picture download service (HeadIconManager's desktop stand-in)
    {"LeaderBoardManager", Init<LeaderBoardManager>},
    {"DailyRewardManager", Init<DailyRewardManager>},
    {"RemoteConfigManager", Init<RemoteConfigManager>},
    // the advertising-count reward
    {"MapRandomManager", Init<MapRandomManager>},
    {"GameManager", Init<GameManager>},
    {"DailyDealManager", Init<DailyDealManager>},
    {"ThemeManager", Init<ThemeManager>},
    {"LevelManager", Init<LevelManager>},
    // The prop gifts listen to the game controller.
    {"PropGiftManager", Init<PropGiftManager>},
    // What a move shows, sounds and gives (the boards' feedback).
    {"MoveFeedback", Init<MoveFeedback>},
    {"PlayRandomBGM", Init<PlayRandomBGM>},
};

}  // namespace

bool InitializeManagers() {
  // Steps already done are not undone when a later one returns false.
  for (const Step& step : kSteps)
    if (!step.initialize()) return false;
  return true;
}

// Lists the table, not the progress: the names are the same before, during and after the start-up.
// The views point at string literals, so they stay valid for as long as the program runs.
std::vector<std::string_view> ManagerNames() {
  std::vector<std::string_view> names;
  names.reserve(std::size(kSteps));
  for (const Step& step : kSteps) names.push_back(step.name);
  return names;
}

}  // namespace tenfold::StartupSteps
