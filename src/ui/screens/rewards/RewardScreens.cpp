#include "ui/screens/rewards/RewardScreens.h"

#include "ui/kit/UIManager_GetUIClass.h"
#include "ui/screens/rewards/FlyPropUI.h"
#include "ui/screens/rewards/RewardUI.h"

namespace tenfold {

void RegisterRewardScreens(UIManager_GetUIClass& registry) {
  registry.Register<RewardUI>();
  registry.Register<FlyPropUI>();
}

}  // namespace tenfold
