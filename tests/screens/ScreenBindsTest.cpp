// Every node path a screen's code binds (Bind<T>(root, "BG/Close"), by its
// widget base or itself, paths built in loops included) is in the screen's
// template, with the component the code wants, in both themes: each
// registered screen is built from each theme's template and initialised, and
// a path that drifted from the generator's output is its error line here
// rather than a dead button in the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "uikit/UIManager.h"
#include "uikit/UIManager_GetUIClass.h"

namespace tenfold::test {
namespace {

class ScreenBindsTest : public ScreensFixture {};

TEST_F(ScreenBindsTest, EveryScreenFindsEveryNodeItBindsInBothThemes) {
  UIManager_GetUIClass& registry = UIManager::Instance().Registry();
  const std::vector<std::string> names = registry.Names();
  ASSERT_GT(names.size(), 30u) << "the game's screen table";
  Node& holder = scene().CreateRoot("BindCheck");
  std::vector<std::unique_ptr<UIBase>> built;
  for (const char* theme : {"Prefabs/UI/", "Prefabs/UI_pink/"}) {
    for (const std::string& name : names) {
      SCOPED_TRACE(std::string(theme) + name);
      TemplatePtr tmpl = TemplateLoader::Load(theme + name);
      ASSERT_NE(tmpl, nullptr) << "no template for a registered screen";
      Node& root = tmpl->Instantiate(holder);
      std::unique_ptr<UIBase> screen = registry.GetUIClass(name);
      ASSERT_NE(screen, nullptr);
      screen->SetUIName(name);
      Log::ScopedCapture log;
      registry.SetUp(name, root);
      screen->InitializeUI(&root);
      for (const std::string& line : log.Lines(LogLevel::Error)) ADD_FAILURE() << line;
      built.push_back(std::move(screen));
    }
  }
  for (auto& screen : built) screen->DestroyUI();
}

}  // namespace
}  // namespace tenfold::test
