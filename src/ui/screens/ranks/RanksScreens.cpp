/*
 * Enters this folder's screen classes in the registry it is given; a further screen needs its own
 * Register line here.
 */
#include "ui/screens/ranks/RanksScreens.h"

#include "ui/kit/UIManager_GetUIClass.h"
#include "ui/screens/ranks/FBBindingUI.h"
#include "ui/screens/ranks/LeaderBoardUI.h"
#include "ui/screens/ranks/LocalProfileUI.h"

namespace tenfold {

void RegisterRanksScreens(UIManager_GetUIClass& registry) {
  registry.Register<LeaderBoardUI>();
  registry.Register<FBBindingUI>();
  registry.Register<LocalProfileUI>();
}

}  // namespace tenfold
