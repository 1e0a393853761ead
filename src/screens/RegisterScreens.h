#pragma once
// The game's screen table: every driving class, registered under its NAME; a
// screen that is not listed here cannot be shown. Every screen with keyboard
// shortcuts (Config/KeyBindings) gets its relay here.
//
// GameScreenKit is what the screens add to the boot (play/boot/Boot.h): this
// table, the screens' template components, and their hooks into the started
// managers (completed achievements show on the records screens; the props of
// a reward box the last run closed before its tap are given).
#include "play/boot/Boot.h"

namespace tenfold {

class UIManager_GetUIClass;

void RegisterScreens(UIManager_GetUIClass& registry);
ScreenKit GameScreenKit();

}  // namespace tenfold
