/*
 * Adds the toast and message box types to the given registry, each through its own Register call.
 */
#include "screens/common/PlayScreens.h"

#include "screens/common/HintUI.h"
#include "screens/common/MessageBoxUI.h"
#include "uikit/UIManager_GetUIClass.h"

namespace tenfold {

void RegisterPlayScreens(UIManager_GetUIClass& registry) {
  registry.Register<HintUI>();
  registry.Register<MessageBoxUI>();
}

}  // namespace tenfold
