#pragma once
// The leaderboard's screens: LeaderBoardUI, FBBindingUI and LocalProfileUI.
// RegisterScreens lists them through this function.
namespace tenfold {

class UIManager_GetUIClass;

void RegisterRanksScreens(UIManager_GetUIClass& registry);

}  // namespace tenfold
