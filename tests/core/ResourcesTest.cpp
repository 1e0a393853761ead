/*
 * Checks how resource names turn into files below a root folder, and which failures are logged.
 * Each test gets its own temporary root with one config file in it. The root is static state, so
 * the fixture remembers the former one and puts it back.
 */
#include "engine/core/Resources.h"

#include "TempDir.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace tenfold {
namespace {

struct ResourcesTest : ::testing::Test {
  test::TempDir root;
  // Read while the fixture is constructed, which is before SetUp changes the root.
  std::filesystem::path previousRoot = Resources::Root();

  void SetUp() override {
    std::filesystem::create_directories(root / "Config");
    test::WriteFile(root / "Config/AchievementDataConfig.json", "{\"a\": 1}\n");
    Resources::SetRoot(root.Path());
  }
  void TearDown() override { Resources::SetRoot(previousRoot); }
};

TEST_F(ResourcesTest, ResolvesAndReadsAnExistingFile) {
  EXPECT_EQ(Resources::Root(), root.Path());
  const auto path = Resources::Resolve("Config/AchievementDataConfig", ".json");
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, root / "Config/AchievementDataConfig.json");

  EXPECT_EQ(Resources::ReadText("Config/AchievementDataConfig"), "{\"a\": 1}\n");
  // Without a second argument the name gets ".json" added; an empty extension takes the name as it
  // stands.
  EXPECT_EQ(Resources::ReadText("Config/AchievementDataConfig.json", ""), "{\"a\": 1}\n");
}

TEST_F(ResourcesTest, MissingFileIsNulloptAndReadTextSaysWhich) {
  Log::ScopedCapture capture;
  EXPECT_FALSE(Resources::Resolve("Config/Nope", ".json"));
  EXPECT_FALSE(Resources::Resolve("Config", "")) << "a folder is not a resource";
  EXPECT_TRUE(capture.lines.empty()) << "Resolve leaves reporting a missing file to its caller";

  EXPECT_FALSE(Resources::ReadText("Config/Nope"));
  // The one error comes from ReadText, as the capture was still empty after both Resolve calls.
  ASSERT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_TRUE(capture.Contains("Config/Nope.json"));
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheRoot) {
  // A file just outside the root, which a traversal would reach.
  test::WriteFile(root.Path().parent_path() / (root.Path().filename().string() + "-outside.json"), "secret");
  const std::string outside = "../" + root.Path().filename().string() + "-outside";

  // With the extension the file would really have, so a refusal that failed
  // would be seen as a successful read.
  const std::pair<std::string, std::string> cases[] = {
      {"../x", ".json"},
      {"Config/../../etc/passwd", ""},
      {"/etc/passwd", ""},
      {"Config/../Config/AchievementDataConfig", ".json"},
      {outside, ".json"},
      {"..", ""},
      {"", ""},
  };
  // The fourth case would end up inside the root again and name a file that exists, yet it is
  // refused too: a ".." in the path is enough.
  for (const auto& [path, ext] : cases) {
    SCOPED_TRACE(path + ext);
    Log::ScopedCapture capture;
    EXPECT_FALSE(Resources::Resolve(path, ext));
    EXPECT_FALSE(Resources::ReadText(path, ext));
    // Resolve and ReadText log one error each, unlike for a missing file, where Resolve stays
    // silent.
    ASSERT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_TRUE(capture.Contains("refused")) << capture.lines[0].second;
    EXPECT_TRUE(capture.Contains("\"" + path + ext + "\"")) << capture.lines[0].second;
  }
  // This file lies beside the root, so removing the temporary folder does not take it along.
  std::filesystem::remove(root.Path().parent_path() / (root.Path().filename().string() + "-outside.json"));
}

}  // namespace
}  // namespace tenfold
