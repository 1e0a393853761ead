/*
 * Starts the ConfigManager singleton against the shipped assets and then against damaged copies of
 * them. Each run sets up a TestContext and a resource root before Initialize, since the manager
 * loads its files from that root. A good start must give five tables, the texts and no error line.
 * A bad file must leave the manager not loaded, with one error line and a status that both name
 * the file.
 */
#include "progress/config/ConfigManager.h"

#include "support/ScopedResourceRoot.h"
#include "support/TestContext.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace tenfold {
namespace {

namespace fs = std::filesystem;

// A private copy of the shipped tables, so one file can be damaged per case.
class AssetCopy {
 public:
  // The random number in the folder name keeps parallel or repeated runs apart. create_directories
  // also makes the parent folder, which fs::copy would not do by itself.
  AssetCopy() {
    std::random_device seed;
    _dir = fs::temp_directory_path() / ("tenfold_config_" + std::to_string(seed()));
    for (const char* sub : {"Config", "LocalizationTool"}) {
      fs::create_directories(_dir / sub);
      fs::copy(fs::path(TENFOLD_ASSETS_DIR) / sub, _dir / sub, fs::copy_options::recursive);
    }
  }
  // Uses the error_code overload so that a failed clean-up is ignored; an exception leaving a
  // destructor would end the whole test program.
  ~AssetCopy() {
    std::error_code ignored;
    fs::remove_all(_dir, ignored);
  }
  const fs::path& Dir() const { return _dir; }
  // Replaces the file's whole content, so nothing of the shipped table is left behind the damaged
  // text.
  void Write(const std::string& relative, const std::string& text) const {
    std::ofstream(_dir / relative, std::ios::trunc) << text;
  }

 private:
  fs::path _dir;
};

TEST(ConfigManagerTest, LoadsTheShippedTablesAndTexts) {
  TestContext context;
  ScopedResourceRoot root(TENFOLD_ASSETS_DIR);
  Log::ScopedCapture log;
  auto& config = ConfigManager::Instance();
  config.Initialize();
  ASSERT_TRUE(config.IsLoaded()) << config.Status().Message();
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_NE(config.AchievementConfig(), nullptr);
  EXPECT_NE(config.ShopConfig(), nullptr);
  EXPECT_NE(config.AINameConfig(), nullptr);
  EXPECT_NE(config.RankConfig(), nullptr);
  EXPECT_NE(config.DailyRewardConfig(), nullptr);
  // Compares addresses: the manager must point at the shared instance, not at a localizer of its
  // own.
  EXPECT_EQ(config.localizeManager, &LocalizeManager::Instance());
  EXPECT_EQ(config.GetTextContent(1002), LocalizeManager::Instance().GetTextContent(1002));
  EXPECT_FALSE(config.GetTextContent(1002).empty());
  EXPECT_FALSE(config.GetSpriteContent(1).empty());
}

// Seven files, each once cut short and once deleted, make fourteen starts of the same singleton. A
// start must therefore also drop the tables an earlier test loaded.
TEST(ConfigManagerTest, BrokenFileStopsStartUpWithOneLineAndNoTables) {
  const char* files[] = {
      "Config/AchievementDataConfig.json",   "Config/ShopDataConfig.json",
      "Config/AINameDataConfig.json",        "Config/RankDataConfig.json",
      "Config/DailyRewardDataConfig.json",   "LocalizationTool/text_config.json",
      "LocalizationTool/sprite_config.json",
  };
  for (const char* file : files) {
    for (const bool missing : {false, true}) {
      // A fresh copy per case, so the damage of one case does not reach the next. It is declared
      // before the resource root and so is destroyed after it, once the root no longer points into
      // this folder.
      AssetCopy assets;
      if (missing) {
        fs::remove(assets.Dir() / file);
      } else {
        // The array and its object are never closed, so this is not valid JSON.
        assets.Write(file, "[ {\"ID\": 1, ");
      }
      TestContext context;
      ScopedResourceRoot root(assets.Dir());
      Log::ScopedCapture log;
      auto& config = ConfigManager::Instance();
      config.Initialize();
      EXPECT_FALSE(config.IsLoaded()) << file;
      const auto errors = log.Lines(LogLevel::Error);
      ASSERT_EQ(errors.size(), 1u) << file;
      EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
      EXPECT_NE(config.Status().Message().find(file), std::string::npos) << config.Status().Message();
      // rfind with position 0 can match only at the very start, which makes this a prefix test.
      // For the two text files nothing is checked about the tables.
      if (std::string(file).rfind("Config/", 0) == 0) {
        // Tables are all or nothing: none is kept after a failed one.
        EXPECT_EQ(config.AchievementConfig(), nullptr) << file;
        EXPECT_EQ(config.ShopConfig(), nullptr) << file;
        EXPECT_EQ(config.AINameConfig(), nullptr) << file;
        EXPECT_EQ(config.RankConfig(), nullptr) << file;
        EXPECT_EQ(config.DailyRewardConfig(), nullptr) << file;
      }
    }
  }
}

}  // namespace
}  // namespace tenfold
