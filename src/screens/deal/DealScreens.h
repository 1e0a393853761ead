#pragma once
// The deal screens' place in the screen table.
namespace tenfold {

class UIManager_GetUIClass;

void RegisterDealScreens(UIManager_GetUIClass& registry);

}  // namespace tenfold
