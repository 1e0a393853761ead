/*
 * Builds what the screens hand to the boot: GameScreenKit stores RegisterScreens in the kit
 * without calling it, and RegisterScreens, once called, gives the registry a keyboard setup and
 * then each group of screens.
 */
#include "screens/RegisterScreens.h"

#include "engine/scene/Node.h"
#include "progress/achieve/AchieveManager.h"
#include "screens/common/KeyBindings.h"
#include "screens/common/KeyShortcutRelay.h"
#include "screens/common/PlayScreens.h"
#include "screens/deal/DealScreens.h"
#include "screens/guide/GuideScreens.h"
#include "screens/menu/GameScreens.h"
#include "screens/menu/LoadingUI.h"
#include "screens/ranks/RanksScreens.h"
#include "screens/records/AchievementPopups.h"
#include "screens/records/PendingAchievementAward.h"
#include "screens/records/RecordsScreens.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/settings/SettingScreens.h"
#include "uikit/UIManager_GetUIClass.h"

namespace tenfold {

void RegisterScreens(UIManager_GetUIClass& registry) {
  // Every screen with keyboard shortcuts (Config/KeyBindings) gets them.
  registry.SetSetup([](const std::string& name, Node& root) {
    // Bindings are looked up by the screen's name; a screen with none gets no relay component.
    std::vector<KeyBinding> bindings = KeyBindings::Load(name);
    if (!bindings.empty()) root.AddComponent<KeyShortcutRelay>(std::move(bindings));
  });
  registry.Register<LoadingUI>();
  RegisterPlayScreens(registry);
  RegisterGameScreens(registry);
  RegisterRanksScreens(registry);
  RegisterGuideScreens(registry);
  RegisterRewardScreens(registry);
  RegisterSettingScreens(registry);
  RegisterRecordsScreens(registry);
  RegisterDealScreens(registry);
}

ScreenKit GameScreenKit() {
  ScreenKit kit;
  kit.table = RegisterScreens;
  kit.components = RegisterScreenComponents;
  // Kept as a callback because it reaches into AchieveManager, so building the kit touches no
  // manager; when it runs, the view is connected before left-over awards are granted.
  kit.afterManagers = [] {
    AchieveManager::Instance().SetView(&AchievementPopups::Instance());
    PendingAchievementAward::GrantLeftOver();
  };
  return kit;
}

}  // namespace tenfold
