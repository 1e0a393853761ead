/*
 * Registers each guide screen by its type alone; a further guide screen needs its own line here.
 */
#include "ui/screens/GuideScreens.h"

#include "ui/kit/UIManager_GetUIClass.h"
#include "ui/screens/BtnSettingUI.h"
#include "ui/screens/GuideUI.h"
#include "ui/screens/GuideWinUI.h"

namespace tenfold {

void RegisterGuideScreens(UIManager_GetUIClass& registry) {
  registry.Register<GuideUI>();
  registry.Register<GuideWinUI>();
  registry.Register<BtnSettingUI>();
}

}  // namespace tenfold
