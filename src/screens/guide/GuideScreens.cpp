/*
 * Registers the three guide screens with the UI manager's class registry, so that they can be
 * opened through it.
 */
#include "screens/guide/GuideScreens.h"

#include "screens/guide/BtnSettingUI.h"
#include "screens/guide/GuideUI.h"
#include "screens/guide/GuideWinUI.h"
#include "uikit/UIManager_GetUIClass.h"

namespace tenfold {

void RegisterGuideScreens(UIManager_GetUIClass& registry) {
  registry.Register<GuideUI>();
  registry.Register<GuideWinUI>();
  registry.Register<BtnSettingUI>();
}

}  // namespace tenfold
