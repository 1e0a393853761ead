#pragma once
// Registers the records screens: the achievement banner, reward box, list and
// description, and the statistics screen.
namespace tenfold {

class UIManager_GetUIClass;

void RegisterRecordsScreens(UIManager_GetUIClass& registry);

}  // namespace tenfold
