// The two themes' screen templates: every screen of the first theme has its
// second-theme twin, and both folders are exactly what the generator writes
// (a hand edit, or a screen module that copied a palette value at import,
// shows up here).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace tenfold {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(TENFOLD_TESTS_DIR).parent_path();

std::set<std::string> Templates(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      names.insert(fs::relative(entry.path(), folder).string());
  return names;
}

nlohmann::json Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

TEST(ThemeTemplates, EveryScreenHasBothThemesAndTheFoldersAreTheGeneratorsOutput) {
  const fs::path ui = kRoot / "assets" / "Prefabs" / "UI";
  const fs::path pink = kRoot / "assets" / "Prefabs" / "UI_pink";
  EXPECT_EQ(Templates(ui), Templates(pink)) << "a screen written for one theme only";

  const fs::path work = fs::temp_directory_path() / ("tenfold_gen_" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  const std::string cmd = "cd '" + work.string() + "' && python3 '" +
                          (kRoot / "tools/ui/gen_screen_templates.py").string() + "' > gen.log 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << "the generator failed; see " << (work / "gen.log");
  for (const char* theme : {"UI", "UI_pink"}) {
    const fs::path written = work / "assets" / "Prefabs" / theme;
    const std::set<std::string> names = Templates(written);
    EXPECT_EQ(names, Templates(kRoot / "assets" / "Prefabs" / theme)) << theme;
    for (const std::string& name : names)
      EXPECT_EQ(Read(written / name), Read(kRoot / "assets" / "Prefabs" / theme / name))
          << theme << "/" << name
          << " is not what tools/ui/gen_screen_templates.py writes: run it and commit";
  }
  std::error_code ec;
  fs::remove_all(work, ec);
}

}  // namespace
}  // namespace tenfold
