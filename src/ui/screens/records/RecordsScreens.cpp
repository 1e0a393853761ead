/*
 * Makes five screen types known to the registry it is given, with one Register call per type;
 * nothing is kept here between calls, and the function creates no screen itself.
 */
#include "ui/screens/records/RecordsScreens.h"

#include "ui/kit/UIManager_GetUIClass.h"
#include "ui/screens/records/AchievementDesUI.h"
#include "ui/screens/records/AchievementRewardUI.h"
#include "ui/screens/records/AchievementTipUI.h"
#include "ui/screens/records/AchievementUI.h"
#include "ui/screens/records/StatisticsUI.h"

namespace tenfold {

void RegisterRecordsScreens(UIManager_GetUIClass& registry) {
  registry.Register<AchievementTipUI>();
  registry.Register<AchievementRewardUI>();
  registry.Register<AchievementUI>();
  registry.Register<AchievementDesUI>();
  registry.Register<StatisticsUI>();
}

}  // namespace tenfold
