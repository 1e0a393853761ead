/*
 * Registers the settings area's screen classes with the UI registry by type, so a further settings
 * screen is added here.
 */
#include "screens/settings/SettingScreens.h"

#include "screens/settings/AccessibilityUI.h"
#include "screens/settings/SettingTextUI.h"
#include "screens/settings/SettingUI.h"
#include "uikit/UIManager_GetUIClass.h"

namespace tenfold {

void RegisterSettingScreens(UIManager_GetUIClass& registry) {
  registry.Register<SettingUI>();
  registry.Register<AccessibilityUI>();
  registry.Register<SettingTextUI>();
}

}  // namespace tenfold
