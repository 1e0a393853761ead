/*
 * Makes the records screens known to the UI registry by type, in one call, so its caller needs
 * none of the screens' own headers.
 */
#include "screens/records/RecordsScreens.h"

#include "screens/records/AchievementDesUI.h"
#include "screens/records/AchievementRewardUI.h"
#include "screens/records/AchievementTipUI.h"
#include "screens/records/AchievementUI.h"
#include "screens/records/StatisticsUI.h"
#include "uikit/UIManager_GetUIClass.h"

namespace tenfold {

void RegisterRecordsScreens(UIManager_GetUIClass& registry) {
  registry.Register<AchievementTipUI>();
  registry.Register<AchievementRewardUI>();
  registry.Register<AchievementUI>();
  registry.Register<AchievementDesUI>();
  registry.Register<StatisticsUI>();
}

}  // namespace tenfold
