#pragma once
// The settings area's screens: the settings screen, the accessibility
// switches and the local terms and privacy texts.
namespace tenfold {

class UIManager_GetUIClass;

void RegisterSettingScreens(UIManager_GetUIClass& registry);

}  // namespace tenfold
