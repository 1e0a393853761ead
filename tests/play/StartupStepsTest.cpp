#include "play/boot/StartupSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "board/seams/BoardSeams.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "play/game/GameManager.h"
#include "play/sound/SoundManager.h"
#include "progress/achieve/AchieveManager.h"
#include "progress/config/ConfigManager.h"
#include "support/TestContext.h"
#include "uikit/UIManager.h"

namespace tenfold {
namespace {

struct StartupStepsTest : ::testing::Test {
  TestContext tc;
  ~StartupStepsTest() override { Resources::SetRoot(TENFOLD_ASSETS_DIR); }
};

TEST_F(StartupStepsTest, BringsEveryManagerUpFromTheGamesTables) {
  Resources::SetRoot(TENFOLD_ASSETS_DIR);
  ASSERT_TRUE(StartupSteps::InitializeManagers());
  EXPECT_TRUE(ConfigManager::Instance().IsLoaded());
  EXPECT_NE(tc.ctx.Find<GameManager>(), nullptr);
  // The achievements are read from the table and answer the boards' seam.
  ASSERT_NE(tc.ctx.Find<AchieveManager>(), nullptr);
  EXPECT_FALSE(AchieveManager::Instance().AchieveList.empty());
  EXPECT_EQ(&BoardSeams::Get().Achieve(), static_cast<IAchieveManager*>(&AchieveManager::Instance()));
  const auto names = StartupSteps::ManagerNames();
  const auto at = [&](std::string_view name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
  EXPECT_EQ(at("AchieveManager"), at("PlayerData") + 1);
  EXPECT_EQ(at("SelectHandler"), at("AchieveManager") + 1);
}

TEST_F(StartupStepsTest, StopsBeforeTheOtherManagersWhenTheTablesDoNotLoad) {
  // Every manager after the tables reads them or the texts: none of them may
  // start on a half-loaded game.
  Resources::SetRoot(std::filesystem::path(TENFOLD_TESTS_DIR) / "no-such-assets");
  Log::ScopedCapture log;
  EXPECT_FALSE(StartupSteps::InitializeManagers());
  // The number of errors is left open, since one unreadable folder may be reported for several
  // tables.
  EXPECT_GE(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(tc.ctx.Find<SoundManager>(), nullptr);
  EXPECT_EQ(tc.ctx.Find<UIManager>(), nullptr);
  EXPECT_EQ(tc.ctx.Find<GameManager>(), nullptr);
}

TEST_F(StartupStepsTest, TablesFirstAndEachManagerOnce) {
  const auto names = StartupSteps::ManagerNames();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "ConfigManager");
  for (auto it = names.begin(); it != names.end(); ++it)
    EXPECT_EQ(std::count(names.begin(), names.end(), *it), 1) << *it;
}

}  // namespace
}  // namespace tenfold
