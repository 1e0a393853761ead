/*
 * Registers the reward area's screen classes with the UI registry, one type per call. A screen
 * added to this area needs its own line in the function below.
 */
#include "screens/rewards/RewardScreens.h"

#include "screens/rewards/DailyRewardUI.h"
#include "screens/rewards/FlyPropUI.h"
#include "screens/rewards/RateUI.h"
#include "screens/rewards/RecommendModeUI.h"
#include "screens/rewards/RewardUI.h"
#include "uikit/UIManager_GetUIClass.h"

namespace tenfold {

void RegisterRewardScreens(UIManager_GetUIClass& registry) {
  registry.Register<RewardUI>();
  registry.Register<FlyPropUI>();
  registry.Register<DailyRewardUI>();
  registry.Register<RecommendModeUI>();
  registry.Register<RateUI>();
}

}  // namespace tenfold
