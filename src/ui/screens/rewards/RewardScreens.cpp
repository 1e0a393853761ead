/*
 * Hands the six reward screen classes to the registry by type in one call, so the caller needs
 * only RewardScreens.h and none of the screens' own headers.
 */
#include "ui/screens/rewards/RewardScreens.h"

#include "ui/kit/UIManager_GetUIClass.h"
#include "ui/screens/rewards/DailyRewardUI.h"
#include "ui/screens/rewards/EnterGameRewardUI.h"
#include "ui/screens/rewards/FlyPropUI.h"
#include "ui/screens/rewards/RateUI.h"
#include "ui/screens/rewards/RecommendModeUI.h"
#include "ui/screens/rewards/RewardUI.h"

namespace tenfold {

void RegisterRewardScreens(UIManager_GetUIClass& registry) {
  registry.Register<RewardUI>();
  registry.Register<FlyPropUI>();
  registry.Register<DailyRewardUI>();
  registry.Register<EnterGameRewardUI>();
  registry.Register<RecommendModeUI>();
  registry.Register<RateUI>();
}

}  // namespace tenfold
