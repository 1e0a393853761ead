// The browser's template check, a template a call: every template of the
// start-up check is seen once, in the same sorted order, and a damaged one is
// named by the line the start would have said.
#include "app/Preflight.h"

#include <gtest/gtest.h>

#include "core/TempDir.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Template.h"
#include "support/ScopedResourceRoot.h"

namespace tenfold {
namespace {

namespace fs = std::filesystem;

TEST(LaterTemplateCheckTest, ChecksEachTemplateOnceAndNamesTheDamagedOne) {
  test::TempDir assets;
  for (const char* folder : {"Prefabs/UI", "Prefabs/UI_pink", "Scenes"}) fs::create_directories(assets / folder);
  const char* good = R"({"name": "Card", "size": [10, 10]})";
  test::WriteFile(assets / "Prefabs/UI/AUI.json", good);
  test::WriteFile(assets / "Prefabs/UI/BUI.json", R"({"name": "Broken", "size": [10,)");
  test::WriteFile(assets / "Prefabs/UI_pink/AUI.json", good);
  test::WriteFile(assets / "Prefabs/UI/notes.txt", "not a template");
  test::WriteFile(assets / "Scenes/Theme01.json", good);
  const SceneServices services;
  const ScopedResourceRoot root(assets.Path());

  LaterTemplateCheck check(assets.Path());
  std::vector<std::string> failures;
  int steps = 0;
  while (!check.Done()) {
    failures.push_back(check.Step());
    ASSERT_LT(++steps, 10);
  }
  EXPECT_EQ(steps, 4) << "the .txt is no template; Icon/ is missing and holds none";
  ASSERT_EQ(failures.size(), 4u);
  // Sorted: Prefabs/UI/AUI, Prefabs/UI/BUI, Prefabs/UI_pink/AUI, Scenes/Theme01.
  EXPECT_EQ(failures[0], "");
  EXPECT_NE(failures[1].find("Prefabs/UI/BUI.json"), std::string::npos) << failures[1];
  EXPECT_EQ(failures[2], "");
  EXPECT_EQ(failures[3], "");
  EXPECT_EQ(check.Step(), "") << "done is done";
}

}  // namespace
}  // namespace tenfold
