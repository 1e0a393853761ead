/*
 * Registers the code entry screen, DealCodeUI, by type with the caller's registry.
 */
#include "screens/deal/DealScreens.h"

#include "screens/deal/DealCodeUI.h"
#include "uikit/UIManager_GetUIClass.h"

namespace tenfold {

void RegisterDealScreens(UIManager_GetUIClass& registry) {
  registry.Register<DealCodeUI>();
}

}  // namespace tenfold
