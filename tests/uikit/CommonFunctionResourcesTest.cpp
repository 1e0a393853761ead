/*
 * Checks how a resource name becomes a sprite path or an icon prefab through the theme's path
 * pattern, against a small asset tree written to disk. The fixture stores the same name in a plain
 * and a _pink folder and points the resource root there, so the returned path or the prototype's
 * name tells which folder answered. The patterns belong to the current game context, so a test can
 * change them without putting them back.
 */
#include "uikit/CommonFunction_Resources.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "support/ScopedResourceRoot.h"
#include "support/TestContext.h"

namespace tenfold {
namespace {

namespace fs = std::filesystem;

class CommonFunctionResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's files. Tests
    // within one process share the path, hence the clearing before it is filled.
    dir = fs::temp_directory_path() / ("tenfold_cfres_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    for (const char* d : {"Image", "Image_pink", "Prefabs/Icon", "Prefabs/Icon_pink"})
      fs::create_directories(dir / d);
    // Not a real image: the tests look only at the returned path, so the file merely has to exist.
    std::ofstream(dir / "Image/Shop_hint.png") << "png";
    std::ofstream(dir / "Image_pink/Shop_hint.png") << "png";
    std::ofstream(dir / "Prefabs/Icon/Shop_hint.json") << R"({"name":"Shop_hint"})";
    std::ofstream(dir / "Prefabs/Icon_pink/Shop_hint.json") << R"({"name":"PinkHint"})";
    root.emplace(dir);
  }
  void TearDown() override {
    // The root goes before the directory it points at is deleted.
    root.reset();
    fs::remove_all(dir);
  }
  TestContext t;
  fs::path dir;
  std::optional<ScopedResourceRoot> root;
};

TEST_F(CommonFunctionResourcesTest, NamesGoThroughTheThemesPathPattern) {
  EXPECT_EQ(CommonFunction::LoadResourceSprite("Shop_hint"), "Image/Shop_hint");
  TemplatePtr icon = CommonFunction::LoadResourceIconPrefab("Shop_hint");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->Prototype().Name(), "Shop_hint");

  CommonFunction::SetSpritePath("Image_pink/{0}");
  CommonFunction::SetIconPrefabPath("Prefabs/Icon_pink/{0}");
  EXPECT_EQ(CommonFunction::LoadResourceSprite("Shop_hint"), "Image_pink/Shop_hint");
  icon = CommonFunction::LoadResourceIconPrefab("Shop_hint");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->Prototype().Name(), "PinkHint");
}

TEST_F(CommonFunctionResourcesTest, AThemesPatternsLastAsLongAsItsRun) {
  CommonFunction::SetSpritePath("Image_pink/{0}");
  CommonFunction::SetIconPrefabPath("Prefabs/Icon_pink/{0}");
  {
    // Becomes the current context for this block and starts from the default patterns. When it
    // ends, the outer context and its pink patterns are current again.
    TestContext next;
    EXPECT_EQ(CommonFunction::LoadResourceSprite("Shop_hint"), "Image/Shop_hint");
    EXPECT_EQ(CommonFunction::IconPrefabPath(), CommonFunction::kDefaultIconPrefabPath);
  }
  EXPECT_EQ(CommonFunction::LoadResourceSprite("Shop_hint"), "Image_pink/Shop_hint");
  EXPECT_EQ(CommonFunction::IconPrefabPath(), "Prefabs/Icon_pink/{0}");
}

TEST_F(CommonFunctionResourcesTest, AMissingResourceIsNothingWithALineNamingIt) {
  Log::ScopedCapture log;
  EXPECT_EQ(CommonFunction::LoadResourceSprite("Shop_bomb"), "");
  EXPECT_FALSE(CommonFunction::LoadResourceIconPrefab("Shop_bomb"));
  // One error for each of the two failed lookups, counted before the last lookup below can add to
  // the log.
  ASSERT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains("Image/Shop_bomb.png"));
  EXPECT_TRUE(log.Contains("Prefabs/Icon/Shop_bomb.json"));
  // A name cannot lead the lookup out of the assets.
  EXPECT_EQ(CommonFunction::LoadResourceSprite("../../etc/passwd"), "");
}

TEST(CommonFunctionPathPattern, FillsEveryPlaceholder) {
  EXPECT_EQ(CommonFunction::FillPathPattern("Image/{0}", "Star"), "Image/Star");
  EXPECT_EQ(CommonFunction::FillPathPattern("{0}/{0}", "a"), "a/a");
  // A pattern without a placeholder comes back as it is, and the name is dropped.
  EXPECT_EQ(CommonFunction::FillPathPattern("Image/", "Star"), "Image/");
}

}  // namespace
}  // namespace tenfold
