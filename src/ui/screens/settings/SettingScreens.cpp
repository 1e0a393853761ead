/*
 * Registers the settings area's three screen types with the registry passed in; SettingUI opens
 * the other two by name.
 */
#include "ui/screens/settings/SettingScreens.h"

#include "ui/kit/UIManager_GetUIClass.h"
#include "ui/screens/settings/AccessibilityUI.h"
#include "ui/screens/settings/SettingTextUI.h"
#include "ui/screens/settings/SettingUI.h"

namespace tenfold {

void RegisterSettingScreens(UIManager_GetUIClass& registry) {
  registry.Register<SettingUI>();
  registry.Register<AccessibilityUI>();
  registry.Register<SettingTextUI>();
}

}  // namespace tenfold
