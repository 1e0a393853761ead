/*
 * Fills the screen table by registering the loading screen directly and handing the same registry
 * to one function per screen group. A new screen belongs in its group's function; a new group also
 * needs a call here, or its screens stay out of the table.
 */
#include "ui/screens/RegisterScreens.h"

#include "ui/kit/UIManager_GetUIClass.h"
#include "ui/screens/GameScreens.h"
#include "ui/screens/GuideScreens.h"
#include "ui/screens/LoadingUI.h"
#include "ui/screens/PlayScreens.h"
#include "ui/screens/deal/DealScreens.h"
#include "ui/screens/ranks/RanksScreens.h"
#include "ui/screens/records/RecordsScreens.h"
#include "ui/screens/rewards/RewardScreens.h"
#include "ui/screens/settings/SettingScreens.h"

namespace tenfold {

void RegisterScreens(UIManager_GetUIClass& registry) {
  registry.Register<LoadingUI>();
  RegisterPlayScreens(registry);
  RegisterGameScreens(registry);
  RegisterRanksScreens(registry);
  RegisterGuideScreens(registry);
  RegisterRewardScreens(registry);
  RegisterSettingScreens(registry);
  RegisterRecordsScreens(registry);
  RegisterDealScreens(registry);
}

}  // namespace tenfold
