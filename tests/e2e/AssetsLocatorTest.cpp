// Where the game looks for its assets: a checkout's build, an unpacked
// archive, an installed or unpacked package, and the player's own folder.
#include "app/AssetsLocator.h"

#include <gtest/gtest.h>

#include "core/TempDir.h"

namespace tenfold {
namespace {

namespace fs = std::filesystem;

void MakeAssets(const fs::path& dir) {
  fs::create_directories(dir / "Config");
}

TEST(AssetsLocatorTest, EachLayoutFindsItsOwnFolderFirst) {
  struct Case {
    const char* name;
    std::vector<std::string> assetFolders;  // relative to the temporary root
    std::string binary;                     // the binary's folder
    std::string expected;                   // relative to the root; "builtin" for the built-in folder
  };
  const std::vector<Case> cases = {
      {"installed package", {"usr/share/tenfold", "src/assets"}, "usr/bin", "usr/share/tenfold"},
      // Unpacked into a folder (dpkg -x): no absolute path is involved.
      {"unpacked package", {"pkg/usr/share/tenfold"}, "pkg/usr/bin", "pkg/usr/share/tenfold"},
      {"archive with assets beside", {"game/assets", "game/share/tenfold"}, "game", "game/assets"},
      {"archive with assets above", {"game/assets"}, "game/bin", "game/assets"},
      {"checkout build", {"src/assets"}, "build/src/app", "builtin"},
  };
  for (const Case& c : cases) {
    test::TempDir root;
    for (const std::string& folder : c.assetFolders) MakeAssets(root / folder);
    fs::create_directories(root / c.binary);
    const std::string builtIn = (root / "src/assets").string();
    const AssetsLookup found = LocateAssets(nullptr, root / c.binary, "../share/tenfold", builtIn.c_str());
    ASSERT_TRUE(found.dir) << c.name << ": " << found.error;
    const fs::path expected = c.expected == "builtin" ? fs::path(builtIn) : root / c.expected;
    EXPECT_TRUE(fs::equivalent(*found.dir, expected)) << c.name << ": found " << *found.dir;
  }
}

TEST(AssetsLocatorTest, TheEnvironmentWinsAndABadOneIsNotPassedOver) {
  test::TempDir root;
  MakeAssets(root / "mine");
  MakeAssets(root / "usr/share/tenfold");
  fs::create_directories(root / "usr/bin");
  const std::string mine = (root / "mine").string();
  const AssetsLookup chosen = LocateAssets(mine.c_str(), root / "usr/bin", "../share/tenfold", "");
  ASSERT_TRUE(chosen.dir);
  EXPECT_EQ(*chosen.dir, root / "mine");

  // A folder without Config is no assets folder, even with a usable one installed.
  fs::create_directories(root / "empty");
  const std::string empty = (root / "empty").string();
  const AssetsLookup refused = LocateAssets(empty.c_str(), root / "usr/bin", "../share/tenfold", "");
  EXPECT_FALSE(refused.dir);
  EXPECT_NE(refused.error.find("TENFOLD_ASSETS=" + empty), std::string::npos) << refused.error;
}

TEST(AssetsLocatorTest, NothingFoundNamesEveryPlaceTried) {
  test::TempDir root;
  fs::create_directories(root / "usr/bin");
  const std::string builtIn = (root / "gone").string();
  const AssetsLookup found = LocateAssets(nullptr, root / "usr/bin", "../share/tenfold", builtIn.c_str());
  ASSERT_FALSE(found.dir);
  for (const std::string& place : {(root / "usr/bin" / "../share/tenfold").string(), builtIn})
    EXPECT_NE(found.error.find(place), std::string::npos) << found.error;
  EXPECT_NE(found.error.find("TENFOLD_ASSETS"), std::string::npos);
}

}  // namespace
}  // namespace tenfold
