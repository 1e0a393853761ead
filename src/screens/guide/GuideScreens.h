#pragma once
// The guide screens: the tutorial's overlay and end screen, and the joystick's
// placement screen.

namespace tenfold {

class UIManager_GetUIClass;

void RegisterGuideScreens(UIManager_GetUIClass& registry);

}  // namespace tenfold
