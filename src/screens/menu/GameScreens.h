#pragma once
// The screens of a game's flow: the home screen and its mode choice, the game
// screen with the dynamic refresh offer, pause, win and lose, and the easy
// mode's explanation. RegisterScreens lists them through RegisterGameScreens.
//
// Their templates use the screens' own component "LocalizeText" (captions by
// text id): RegisterScreenComponents makes it known to the template loader
// and must run before any template is loaded (the boot calls it through
// GameScreenKit, after the lower layers' components). Calling it again does
// no harm.
namespace tenfold {

class UIManager_GetUIClass;

void RegisterGameScreens(UIManager_GetUIClass& registry);
void RegisterScreenComponents();

}  // namespace tenfold
