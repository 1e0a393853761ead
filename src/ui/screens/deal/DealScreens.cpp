/*
 * Adds the code entry screen to the registry passed in by RegisterScreens.
 */
#include "ui/screens/deal/DealScreens.h"

#include "ui/kit/UIManager_GetUIClass.h"
#include "ui/screens/deal/DealCodeUI.h"

namespace tenfold {

void RegisterDealScreens(UIManager_GetUIClass& registry) {
  registry.Register<DealCodeUI>();
}

}  // namespace tenfold
