#pragma once
// The screens of the rewards: the reward list, the prop flight, the daily
// reward, the mode recommendation and the rating prompt.
namespace tenfold {

class UIManager_GetUIClass;

void RegisterRewardScreens(UIManager_GetUIClass& registry);

}  // namespace tenfold
