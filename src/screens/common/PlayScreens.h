#pragma once
// The screens of play control: the toast (HintUI) and the message box
// (MessageBoxUI). RegisterScreens lists them through this function.
namespace tenfold {

class UIManager_GetUIClass;

void RegisterPlayScreens(UIManager_GetUIClass& registry);

}  // namespace tenfold
