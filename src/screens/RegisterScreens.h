#pragma once
// The game's screen table: every driving class, registered under its NAME.
// The application hands this function to UIManager::SetScreenTable before
// start-up; a screen that is not listed here cannot be shown. Every screen
// with keyboard shortcuts (Config/KeyBindings) gets its relay here.
namespace tenfold {

class UIManager_GetUIClass;

void RegisterScreens(UIManager_GetUIClass& registry);

}  // namespace tenfold
