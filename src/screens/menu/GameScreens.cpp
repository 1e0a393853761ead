/*
 * Makes the menu and game screens known to the UI manager's class registry, and registers a
 * factory that builds LocalizeText components from their stored fields.
 */
#include "screens/menu/GameScreens.h"

#include "engine/scene/Template.h"
#include "screens/common/LocalizeText.h"
#include "screens/game/DynamicRefreshUI.h"
#include "screens/game/EasyGuideUI.h"
#include "screens/game/GameLoseUI.h"
#include "screens/game/GameUI.h"
#include "screens/game/GameWinUI.h"
#include "screens/game/ModeTipUI.h"
#include "screens/game/PauseUI.h"
#include "screens/menu/ChooseLvInitUI.h"
#include "screens/menu/ChooseThemeUI.h"
#include "screens/menu/MenuUI.h"
#include "uikit/UIManager_GetUIClass.h"

namespace tenfold {

void RegisterGameScreens(UIManager_GetUIClass& registry) {
  registry.Register<MenuUI>();
  registry.Register<ModeTipUI>();
  registry.Register<ChooseLvInitUI>();
  registry.Register<ChooseThemeUI>();
  registry.Register<EasyGuideUI>();
  registry.Register<GameUI>();
  registry.Register<DynamicRefreshUI>();
  registry.Register<PauseUI>();
  registry.Register<GameWinUI>();
  registry.Register<GameLoseUI>();
}

// The factory is looked up by the name "LocalizeText", so it must be registered before a template
// that uses that component is built.
void RegisterScreenComponents() {
  ComponentTypes::Register("LocalizeText", [](FieldReader& f) -> std::unique_ptr<Component> {
    auto c = std::make_unique<LocalizeText>();
    // Starts at 0 so that TextID gets a defined value even if Read leaves it untouched.
    int id = 0;
    f.Read("TextID", id);
    c->TextID = id;
    return c;
  });
}

}  // namespace tenfold
