// The one boot: the managers come up in their order from the game's tables,
// nothing after a failed table starts, the screens' part runs once the
// managers are up, and a boot leaves nothing behind for the next run.
#include "play/boot/Boot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/seams/BoardSeams.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/SceneServicesState.h"
#include "engine/scene/Template.h"
#include "play/boot/StartupSteps.h"
#include "play/game/GameManager.h"
#include "progress/achieve/AchieveManager.h"
#include "progress/config/ConfigManager.h"
#include "support/TestContext.h"
#include "uikit/UIManager.h"

namespace tenfold {
namespace {

struct BootTest : ::testing::Test {
  TestContext tc;
};

TEST_F(BootTest, BringsEveryManagerUpFromTheGamesTablesThenTheScreensPart) {
  std::vector<std::string> seen;
  ScreenKit kit;
  kit.table = [&](UIManager_GetUIClass&) { seen.push_back("table"); };
  kit.components = [&] { seen.push_back("components"); };
  // The screens' hooks find every manager started.
  kit.afterManagers = [&] {
    seen.push_back(ConfigManager::Instance().IsLoaded() && !AchieveManager::Instance().AchieveList.empty()
                       ? "after the managers"
                       : "too early");
  };
  Boot boot({TENFOLD_ASSETS_DIR, kit});
  EXPECT_EQ(seen, (std::vector<std::string>{"components"})) << "the component types come first, without a run";
  ASSERT_TRUE(boot.Start({RunOptions::Reach::Managers}));
  EXPECT_EQ(seen, (std::vector<std::string>{"components", "after the managers"}));
  EXPECT_TRUE(UIManager::Instance().Registry().Names().empty());  // runs the (empty) table
  EXPECT_EQ(seen.back(), "table");

  EXPECT_NE(tc.ctx.Find<GameManager>(), nullptr);
  // The achievements are read from the table and answer the boards' seam.
  EXPECT_EQ(&BoardSeams::Get().Achieve(), static_cast<IAchieveManager*>(&AchieveManager::Instance()));
  const auto names = StartupSteps::ManagerNames();
  const auto at = [&](std::string_view name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
  EXPECT_EQ(at("AchieveManager"), at("PlayerData") + 1);
  EXPECT_EQ(at("SelectHandler"), at("AchieveManager") + 1);
}

TEST_F(BootTest, StopsBeforeTheOtherManagersWhenTheTablesDoNotLoad) {
  // Every manager after the tables reads them or the texts: none of them may
  // start on a half-loaded game, nor the screens' hooks.
  bool hooked = false;
  ScreenKit kit;
  kit.afterManagers = [&] { hooked = true; };
  Boot boot({std::filesystem::path(TENFOLD_TESTS_DIR) / "no-such-assets", kit});
  Log::ScopedCapture log;
  EXPECT_FALSE(boot.Start());
  EXPECT_GE(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(tc.ctx.Find<AchieveManager>(), nullptr);
  EXPECT_EQ(tc.ctx.Find<GameManager>(), nullptr);
  EXPECT_FALSE(hooked);
}

TEST_F(BootTest, TablesFirstAndEachManagerOnce) {
  const auto names = StartupSteps::ManagerNames();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "ConfigManager");
  for (auto it = names.begin(); it != names.end(); ++it)
    EXPECT_EQ(std::count(names.begin(), names.end(), *it), 1) << *it;
}

TEST_F(BootTest, ABootLeavesNeitherItsRootNorItsComponentTypesToTheNextRun) {
  const std::filesystem::path before = Resources::Root();
  const char* const cell = R"({"name": "Cell", "components": [ { "type": "NumItem" } ]})";
  {
    SceneServices run;
    Boot boot({TENFOLD_ASSETS_DIR});
    EXPECT_EQ(Resources::Root(), TENFOLD_ASSETS_DIR);
    EXPECT_NE(TemplateLoader::Parse(cell, "cell"), nullptr) << "play's components are known to the booted run";
    EXPECT_NE(TemplateLoader::Load("Scenes/Theme01"), nullptr);
  }
  EXPECT_EQ(Resources::Root(), before);
  // The test's own services are fresh: neither the types nor the templates
  // of the run above are in them.
  Log::ScopedCapture log;
  EXPECT_EQ(TemplateLoader::Parse(cell, "cell"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(tc.services.Templates().Size(), 0u);
}

TEST_F(BootTest, AComponentTypeComesThroughTheBootOrNotAtAll) {
  const auto plain = [](FieldReader&) -> std::unique_ptr<Component> { return nullptr; };
  ScreenKit kit;
  kit.components = [&] { ComponentTypes::Register("KitStandIn", plain); };
  {
    Boot boot({TENFOLD_ASSETS_DIR, kit});
    EXPECT_TRUE(ComponentTypes::IsRegistered("KitStandIn"));
    EXPECT_THROW(ComponentTypes::Register("LateStandIn", plain), std::logic_error)
        << "a fixture's own type after the boot";
    EXPECT_FALSE(ComponentTypes::IsRegistered("LateStandIn"));
  }
  // Without a boot the engine's own tests register what they test.
  ComponentTypes::Register("LateStandIn", plain);
  EXPECT_TRUE(ComponentTypes::IsRegistered("LateStandIn"));
}

}  // namespace
}  // namespace tenfold
