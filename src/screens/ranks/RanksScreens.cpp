/*
 * Registers the three leaderboard screen classes with the UI registry; their headers are included
 * because Register takes them as types.
 */
#include "screens/ranks/RanksScreens.h"

#include "screens/ranks/FBBindingUI.h"
#include "screens/ranks/LeaderBoardUI.h"
#include "screens/ranks/LocalProfileUI.h"
#include "uikit/UIManager_GetUIClass.h"

namespace tenfold {

void RegisterRanksScreens(UIManager_GetUIClass& registry) {
  registry.Register<LeaderBoardUI>();
  registry.Register<FBBindingUI>();
  registry.Register<LocalProfileUI>();
}

}  // namespace tenfold
