/*
 * Registers the two screens by class, which is why their full headers are included here.
 */
#include "ui/screens/PlayScreens.h"

#include "ui/kit/UIManager_GetUIClass.h"
#include "ui/screens/HintUI.h"
#include "ui/screens/MessageBoxUI.h"

namespace tenfold {

void RegisterPlayScreens(UIManager_GetUIClass& registry) {
  registry.Register<HintUI>();
  registry.Register<MessageBoxUI>();
}

}  // namespace tenfold
