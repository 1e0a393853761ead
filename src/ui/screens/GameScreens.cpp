/*
 * Hands the game's screen classes to the UI registry and teaches the template loader to build the
 * caption component. The two functions are independent of each other.
 */
#include "ui/screens/GameScreens.h"

#include "engine/scene/Template.h"
#include "ui/kit/UIManager_GetUIClass.h"
#include "ui/screens/ChooseLvInitUI.h"
#include "ui/screens/ChooseThemeUI.h"
#include "ui/screens/DynamicRefreshUI.h"
#include "ui/screens/EasyGuideUI.h"
#include "ui/screens/GameLoseUI.h"
#include "ui/screens/GameUI.h"
#include "ui/screens/GameWinUI.h"
#include "ui/screens/LocalizeText.h"
#include "ui/screens/MenuUI.h"
#include "ui/screens/ModeTipUI.h"
#include "ui/screens/PauseUI.h"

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

void RegisterScreenComponents() {
  // The factory makes one new component per call and passes its ownership to the caller. The id
  // starts at 0, which is what TextID gets if Read leaves it alone.
  ComponentTypes::Register("LocalizeText", [](FieldReader& f) -> std::unique_ptr<Component> {
    auto c = std::make_unique<LocalizeText>();
    int id = 0;
    f.Read("TextID", id);
    c->TextID = id;
    return c;
  });
}

}  // namespace tenfold
