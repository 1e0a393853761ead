// The screen generator's output: every screen of the first theme has its
// second-theme twin, and every folder the generator writes (both themes'
// screens, their icons, the tutorial's board pieces) is exactly what it
// writes, no file more and no file less (a hand edit, a file the generator
// no longer writes, or a screen module that copied a palette value at import,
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

// Files in the generator's folders that are data, not its output.
const std::set<std::string> kHandMade = {"Prefabs/Guide/TutorialConfig.json"};

TEST(ThemeTemplates, EveryScreenHasBothThemesAndEveryFolderIsTheGeneratorsOutput) {
  const fs::path assets = kRoot / "assets";
  EXPECT_EQ(Templates(assets / "Prefabs" / "UI"), Templates(assets / "Prefabs" / "UI_pink"))
      << "a screen written for one theme only";

  const fs::path work = fs::temp_directory_path() / ("tenfold_gen_" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  const std::string cmd = "cd '" + work.string() + "' && python3 '" +
                          (kRoot / "tools/ui/gen_screen_templates.py").string() + "' > gen.log 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << "the generator failed; see " << (work / "gen.log");

  // The folders it writes, each compared whole.
  std::set<std::string> folders;
  for (const std::string& file : Templates(work / "assets"))
    folders.insert(fs::path(file).parent_path().string());
  for (const char* expected : {"Prefabs/UI", "Prefabs/UI_pink", "Prefabs/Icon", "Prefabs/Icon_pink", "Prefabs/Guide"})
    EXPECT_TRUE(folders.count(expected)) << "the generator wrote nothing into " << expected;
  for (const std::string& folder : folders) {
    std::set<std::string> committed;
    for (const std::string& name : Templates(assets / folder))
      if (!kHandMade.count(folder + "/" + name) && fs::path(name).parent_path().empty())
        committed.insert(name);
    std::set<std::string> written;
    for (const std::string& name : Templates(work / "assets" / folder))
      if (fs::path(name).parent_path().empty()) written.insert(name);
    EXPECT_EQ(written, committed) << folder << ": committed files the generator does not write, or the other way";
    for (const std::string& name : written)
      EXPECT_EQ(Read(work / "assets" / folder / name), Read(assets / folder / name))
          << folder << "/" << name << " is not what tools/ui/gen_screen_templates.py writes: run it and commit";
  }
  std::error_code ec;
  fs::remove_all(work, ec);
}

}  // namespace
}  // namespace tenfold
