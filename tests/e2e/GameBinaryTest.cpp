// The game binary, run headless on scripts, as a player's machine would run
// it: start-up through the loading cover, the back-key exit and its save, and
// the start-up's refusals of bad data. Each test has its own data folder.
#include <gtest/gtest.h>

#include <algorithm>

#include <SDL.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "sdl/PngFile.h"

namespace tenfold {
namespace {

namespace fs = std::filesystem;

// The bytes come back unchanged. A file that cannot be opened gives an empty string, the same as
// an empty file, so a caller that must tell them apart checks that the file exists.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Empty lines are dropped, so the newline at the end of a message adds no entry and "a\n\nb\n"
// gives two. A line holding just spaces still counts.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

// What one run leaves behind: exitCode stays -1 unless the command ended by a normal exit, and err
// is the whole of stderr. Standard output is thrown away.
struct RunResult {
  int exitCode = -1;
  std::string err;
};

// Standard deviation of the pixels' brightness: 0 for a one-colour picture.
double BrightnessSpread(const fs::path& png) {
  std::string error;
  SurfacePtr loaded = LoadPng(png, error);
  // A picture that is missing or cannot be loaded gives -1. That is below the 10.0 the tests ask
  // for, so it fails the same check as a blank one.
  if (!loaded) return -1;
  // After the conversion each pixel is three bytes in the order red, green, blue, whatever the PNG
  // held, which is what the indexing below relies on. The copy is a raw pointer and needs its own
  // SDL_FreeSurface.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0);
  if (!rgb) return -1;
  double sum = 0, sumSq = 0;
  const double n = static_cast<double>(rgb->w) * rgb->h;
  for (int y = 0; y < rgb->h; ++y) {
    // Rows are found by pitch, not by 3 * w, because SDL may pad the end of a row.
    const auto* row = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch;
    for (int x = 0; x < rgb->w; ++x) {
      // The weights add up to 1, so brightness stays between 0 and 255; pure red (255, 0, 0) gives
      // about 76.2.
      const double v = 0.299 * row[3 * x] + 0.587 * row[3 * x + 1] + 0.114 * row[3 * x + 2];
      sum += v;
      sumSq += v * v;
    }
  }
  SDL_FreeSurface(rgb);
  const double mean = sum / n;
  // The variance is the mean of the squares less the square of the mean. Half the pixels at 0 and
  // half at 200 give 20000 - 10000 = 10000, so a spread of 100. Rounding can push a flat picture
  // slightly below zero, where sqrt would return NaN, hence the max.
  return std::sqrt(std::max(0.0, sumSq / n - mean * mean));
}

// Shared ground for the tests: SetUp makes a fresh work folder, Script writes the steps into it,
// Run starts the binary and waits for its end, and the test then reads the dumps, the pictures and
// the save. The game is a separate process, so files, the exit code and stderr are all a test can
// judge it by.
class GameBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Names of parameterised tests contain slashes, as in "Files/GameBinaryBadAssets", and would
    // otherwise turn into nested folders.
    for (char& c : name)
      if (c == '/') c = '_';
    // The process id keeps test processes that run side by side apart. The removal that follows
    // clears what an earlier process with the same id may have left.
    work = fs::temp_directory_path() / ("tenfold_e2e_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    // This path is only named here, not created, so by default the game starts with no save. A
    // test that needs stored values creates the folder first.
    data = work / "data";
    // Pictures go to a fixed folder that TearDown does not remove, so they can be looked at after
    // the run. An old picture can therefore still be there, and a test deletes its own before it
    // starts the game.
    shots = fs::path(TENFOLD_SHOTS_DIR);
    fs::create_directories(shots);
  }
  void TearDown() override {
    // With an error code the removal does not throw, so a failed clean-up does not fail the test.
    std::error_code ec;
    fs::remove_all(work, ec);
  }

  // Writes one JSON command per line. The game's error messages quote the file name and line
  // number, so tests that match such a message depend on the name given here.
  fs::path Script(const std::string& name, const std::string& lines) {
    const fs::path file = work / name;
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the game is started.
    std::ofstream(file) << lines;
    return file;
  }

  // The game with the given arguments after --headless; env "NAME=value" pairs.
  // It plays on 2026-03-01; a test that taps through the home screen stores
  // that day's daily reward as taken, so the screen opens without it.
  RunResult Run(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    // The mode text begins with a space because it is joined directly to the closing quote of the
    // binary's path.
    return RunCommand("env", " --headless --today 2026-03-01", args, env);
  }
  // The game in a window, started by `launcher` (which ends in "env" and
  // may unset variables there); env "NAME=value" pairs.
  RunResult RunWindowed(const std::string& launcher, const std::vector<std::string>& args,
                        const std::vector<std::string>& env = {}) {
    // With an empty mode the game gets neither --headless nor the fixed day.
    return RunCommand(launcher, "", args, env);
  }
  // Builds one shell line: launcher, quoted NAME=value pairs, quoted binary, mode, quoted
  // arguments, redirections. The launcher and mode stay unquoted because they may hold several
  // words. The single quotes keep paths with spaces whole, but a value must not itself contain a
  // single quote.
  RunResult RunCommand(const std::string& launcher, const std::string& mode,
                       const std::vector<std::string>& args, const std::vector<std::string>& env) {
    // Each run overwrites this file, so a test that starts the game twice gets just the second
    // run's messages in its second result.
    const fs::path errFile = work / "stderr.txt";
    std::string cmd = launcher;
    for (const std::string& e : env) cmd += " '" + e + "'";
    cmd += std::string(" '") + TENFOLD_BINARY + "'" + mode;
    for (const std::string& a : args) cmd += " '" + a + "'";
    cmd += " >/dev/null 2>'" + errFile.string() + "'";
    // This blocks until the command has ended. The result is a wait status, not the exit code: on
    // Linux exit code 2 arrives as 512, so it has to be unpacked with the macros below.
    const int status = std::system(cmd.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = ReadFile(errFile);
    return r;
  }

  // A missing file is recorded as a failure and gives a null value. EXPECT is used because ASSERT
  // works only in functions that return void. Text that does not parse gives a discarded value
  // instead of an exception.
  nlohmann::json Json(const fs::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  }

  // A copy of the game's assets to damage.
  fs::path CopyAssets() {
    // The whole tree is copied into the work folder, so the damage stays out of the assets other
    // tests use. The game reads the copy only when the test passes its path in TENFOLD_ASSETS.
    const fs::path copy = work / "assets";
    fs::copy(TENFOLD_ASSETS_DIR, copy, fs::copy_options::recursive);
    return copy;
  }

  // work holds everything that belongs to one test, data is the game's save folder inside it, and
  // shots is the shared picture folder.
  fs::path work, data, shots;
};

TEST_F(GameBinaryTest, StartsThroughTheLoadingCoverToTheHomeLayer) {
  const fs::path cover = shots / "loading_cover.png";
  const fs::path home = shots / "first_launch.png";
  // Without this, a picture from an earlier run could satisfy the brightness check although this
  // run drew nothing.
  fs::remove(cover);
  fs::remove(home);
  // The first picture and dump are taken after ten frames, while the cover is still up. The
  // further 1.1 seconds carry the run past the cover and the tutorial's start.
  const fs::path script = Script("start.jsonl",
                                 "{\"cmd\":\"wait\",\"frames\":10}\n"
                                 "{\"cmd\":\"screenshot\",\"file\":\"" +
                                     cover.string() +
                                     "\"}\n"
                                     "{\"cmd\":\"dump\",\"file\":\"" +
                                     (work / "during.json").string() +
                                     "\"}\n"
                                     "{\"cmd\":\"wait\",\"seconds\":1.1}\n"
                                     "{\"cmd\":\"dump\",\"file\":\"" +
                                     (work / "after.json").string() +
                                     "\"}\n"
                                     "{\"cmd\":\"screenshot\",\"file\":\"" +
                                     home.string() +
                                     "\"}\n"
                                     "{\"cmd\":\"quit\"}\n");
  const RunResult r = Run({"--data-dir", data.string(), "--script", script.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");

  const nlohmann::json during = Json(work / "during.json");
  // The cover is up; the home screen may already wait beneath it.
  ASSERT_FALSE(during["screens"].empty());
  EXPECT_EQ(during["screens"][0], "LoadingUI");
  EXPECT_EQ(during["loading"], true);
  EXPECT_EQ(during["first_launch"], true);
  EXPECT_GT(BrightnessSpread(cover), 10.0) << "the loading cover looks blank: " << cover;

  const nlohmann::json after = Json(work / "after.json");
  EXPECT_EQ(after["loading"], false);
  for (const auto& s : after["screens"]) EXPECT_NE(s, "LoadingUI");
  // The first launch leaves the home screen to the tutorial, which starts a
  // second after start-up.
  EXPECT_EQ(after["screens"], nlohmann::json::array({"GuideUI"}));
  EXPECT_GT(BrightnessSpread(home), 10.0) << "the first screen looks blank: " << home;
  // Just the presence of these keys is checked, since no step here has started a game that would
  // fix their values.
  for (const char* key : {"mode", "playing", "paused", "board", "score", "seconds", "props", "can_undo",
                          "selected", "tip_marked"})
    EXPECT_TRUE(after.contains(key)) << key;
}

TEST_F(GameBinaryTest, TheBackKeyOnTheHomeLayerSavesAndEndsTheGame) {
  const fs::path never = work / "never.json";
  // The steps after the key are a trap: if the game survives it, 600 frames later it writes
  // never.json, and the file's existence gives that away.
  const fs::path script = Script("back.jsonl",
                                 "{\"cmd\":\"wait\",\"seconds\":1.2}\n"
                                 "{\"cmd\":\"key\",\"key\":\"back\"}\n"
                                 "{\"cmd\":\"wait\",\"frames\":600}\n"
                                 "{\"cmd\":\"dump\",\"file\":\"" +
                                     never.string() + "\"}\n");
  const RunResult r = Run({"--data-dir", data.string(), "--script", script.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_FALSE(fs::exists(never)) << "the game ran on after the exit";
  // Stored values sit under "values" by key, with integers in a member "i". A 1 here means the
  // first launch has been used up, and the second run below duly reports first_launch as false.
  const nlohmann::json store = Json(data / "settings.json");
  EXPECT_EQ(store["values"]["MainIsFirstLaunchGame"]["i"], 1) << store.dump();

  // The second start is not the first any more, but the back key ended the
  // first while its tutorial was playing: the tutorial comes back, behind
  // the cover, instead of the home screen.
  const fs::path shot = shots / "tutorial_second_start.png";
  fs::remove(shot);
  const fs::path again = Script("again.jsonl",
                                "{\"cmd\":\"wait\",\"seconds\":2.2}\n"
                                "{\"cmd\":\"screenshot\",\"file\":\"" +
                                    shot.string() +
                                    "\"}\n"
                                    "{\"cmd\":\"dump\",\"file\":\"" +
                                    (work / "again.json").string() + "\"}\n");
  // The same data folder is passed again, so this run starts from the save the first one wrote on
  // its way out.
  const RunResult second = Run({"--data-dir", data.string(), "--script", again.string()});
  ASSERT_EQ(second.exitCode, 0) << second.err;
  const nlohmann::json state = Json(work / "again.json");
  EXPECT_EQ(state["first_launch"], false);
  EXPECT_EQ(state["screens"], nlohmann::json::array({"GuideUI"}));
  EXPECT_GT(BrightnessSpread(shot), 10.0) << "the tutorial looks blank: " << shot;
}

TEST_F(GameBinaryTest, TappingTwoCellsOfOneColumnMergesThem) {
  // Classic with the fixed opening: cells 0 and 9 are both 1, one above the other.
  const fs::path shot = shots / "classic_merged.png";
  fs::remove(shot);
  const fs::path script = Script("merge.jsonl",
                                 "{\"cmd\":\"wait\",\"seconds\":1.2}\n"
                                 "{\"cmd\":\"tap\",\"path\":\"ChooseThemeUI/BG/Theme01\",\"optional\":true}\n"
                                 "{\"cmd\":\"tap\",\"path\":\"MenuUI/Classic\"}\n"
                                 "{\"cmd\":\"wait\",\"seconds\":0.5}\n"
                                 "{\"cmd\":\"tap\",\"path\":\"ChooseLvInitUI/BG/OneTo19\"}\n"
                                 "{\"cmd\":\"wait\",\"seconds\":0.5}\n"
                                 "{\"cmd\":\"tap_cell\",\"index\":0}\n"
                                 "{\"cmd\":\"tap_cell\",\"index\":9}\n"
                                 "{\"cmd\":\"wait\",\"seconds\":0.3}\n"
                                 "{\"cmd\":\"screenshot\",\"file\":\"" +
                                     shot.string() +
                                     "\"}\n"
                                     "{\"cmd\":\"dump\",\"file\":\"" +
                                     (work / "merged.json").string() +
                                     "\"}\n"
                                     "{\"cmd\":\"tap_cell\",\"index\":27}\n");
  // Launched and played before (no first-run tutorial, no first
  // achievement), today's daily reward taken.
  fs::create_directories(data);
  // The stored reward date is the day Run passes with --today; if one changes, the other must
  // follow. Integers are stored under "i" and strings under "s".
  std::ofstream(data / "settings.json")
      << R"({"version": 1, "values": {"GuideManager": {"i": 1}, "AchievementState_1": {"i": 1},)"
      << R"( "DailyRewardManager_rewardDate": {"s": "2026-03-01 08:00:00"}}})" << '\n';
  const RunResult r = Run({"--data-dir", data.string(), "--script", script.string()});
  // The last step names a cell the board does not have.
  EXPECT_EQ(r.exitCode, 1);
  // 27 cells take positions 0 to 26, so 27 is the first one outside. The count also shows that the
  // merged cells still occupy their places.
  EXPECT_NE(r.err.find("merge.jsonl:12 (tap_cell): cell 27: the board has 27 cells, none at position 27"),
            std::string::npos)
      << r.err;
  const nlohmann::json state = Json(work / "merged.json");
  EXPECT_EQ(state["mode"], "Classic");
  EXPECT_EQ(state["playing"], true);
  // get would throw on a value that is not a string. An empty text lets the next check fail in the
  // ordinary way instead.
  const std::string board = state["board"].is_string() ? state["board"].get<std::string>() : "";
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // entries at 0 and 9 have turned from 1 into -1, while the 2 to 9 between them are untouched.
  EXPECT_EQ(board.rfind("-1,2,3,4,5,6,7,8,9,-1,", 0), 0u) << board;
  EXPECT_EQ(state["selected"], nlohmann::json::array());
  EXPECT_GT(state["score"].get<int>(), 0);
  EXPECT_GT(BrightnessSpread(shot), 10.0) << shot;
}

// One way to spoil the assets: content replaces the whole file, and namedInError is a piece of
// text the single error line must contain.
struct BadAsset {
  const char* file;     // under assets/
  const char* content;  // nullptr: the file is removed
  const char* namedInError;
};

// ctest lists each case with its printed parameter: a few words, not its bytes.
void PrintTo(const BadAsset& c, std::ostream* os) {
  *os << c.file;
}

// Adds the parameter to the fixture, so each case gets its own work folder and its own copy of the
// assets.
class GameBinaryBadAssets : public GameBinaryTest, public ::testing::WithParamInterface<BadAsset> {};

TEST_P(GameBinaryBadAssets, StopWithOneLineNamingTheFileAndLeaveTheSaveAlone) {
  const fs::path assets = CopyAssets();
  const BadAsset& bad = GetParam();
  if (bad.content)
    std::ofstream(assets / bad.file, std::ios::trunc) << bad.content;
  else
    fs::remove(assets / bad.file);
  const fs::path script = Script("s.jsonl", "{\"cmd\":\"quit\"}\n");
  const RunResult r =
      Run({"--data-dir", data.string(), "--script", script.string()}, {"TENFOLD_ASSETS=" + assets.string()});
  // In these tests exit code 2 means the start was refused, while 1 means a script step failed in
  // a running game.
  EXPECT_EQ(r.exitCode, 2);
  const auto lines = Lines(r.err);
  ASSERT_EQ(lines.size(), 1u) << r.err;
  EXPECT_NE(lines[0].find(bad.namedInError), std::string::npos) << lines[0];
  // The data folder did not exist before the run, so a save found here could only have been
  // written by the refused start.
  EXPECT_FALSE(fs::exists(data / "settings.json"));
}

// Cases are named by position, so this list must keep the order and length of the Values list
// below. Index 3, for example, is DamagedTemplate, the case with {"name": 3}. A new case without a
// name would read past the end of the array.
std::string BadAssetName(const ::testing::TestParamInfo<BadAsset>& info) {
  static const char* names[] = {"DamagedTable",     "MissingTable",         "DamagedTextTable",
                                "DamagedTemplate",  "MissingCoverTemplate", "DamagedThemeTable",
                                "MissingThemeScene"};
  return std::string(names[info.index]);
}

// Most damaged files are JSON cut short. {"name": 3} is different: it parses, but holds a number
// as the name, so it checks the content and not just the syntax.
INSTANTIATE_TEST_SUITE_P(
    Files, GameBinaryBadAssets,
    ::testing::Values(BadAsset{"Config/RankDataConfig.json", "{\"broken\": ", "RankDataConfig.json"},
                      BadAsset{"Config/ShopDataConfig.json", nullptr, "ShopDataConfig"},
                      BadAsset{"LocalizationTool/text_config.json", "[1, 2", "text_config"},
                      BadAsset{"Prefabs/UI/LoadingUI.json", "{\"name\": 3}", "LoadingUI.json"},
                      BadAsset{"Prefabs/UI/LoadingUI.json", nullptr, "LoadingUI.json"},
                      BadAsset{"Config/ThemeConfig.json", "{", "ThemeConfig.json"},
                      BadAsset{"Scenes/Theme01.json", nullptr, "Theme01.json"}),
    BadAssetName);

TEST_F(GameBinaryTest, AStoredThemeWhoseSceneIsMissingStartsInTheFirstThemeNamingTheKey) {
  const fs::path assets = CopyAssets();
  fs::remove(assets / "Scenes" / "Theme02.json");
  fs::create_directories(data);
  // The stored index counts from zero, so 1 stands for Theme02, the scene just removed. The other
  // three values mark the first launch, the tutorial and the theme choice as done, so that the
  // menu is the first screen.
  std::ofstream(data / "settings.json")
      << R"({"version":1,"values":{"_themeIndex":{"i":1},"MainIsFirstLaunchGame":{"i":1},"GuideManager":{"i":1},)"
      << R"("_hasChooseTheme":{"i":1}}})" << "\n";
  const fs::path script = Script("s.jsonl", "{\"cmd\":\"wait\",\"frames\":5}\n{\"cmd\":\"dump\",\"file\":\"" +
                                                (work / "state.json").string() + "\"}\n{\"cmd\":\"quit\"}\n");
  // Without the minimum loading time five frames are enough to reach the menu; in the start-up
  // test above the cover is still showing after ten.
  const RunResult r =
      Run({"--no-min-loading", "--data-dir", data.string(), "--script", script.string()},
          {"TENFOLD_ASSETS=" + assets.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto lines = Lines(r.err);
  ASSERT_EQ(lines.size(), 1u) << r.err;
  // The quotes are part of the search, so the line must name the stored key itself.
  EXPECT_NE(lines[0].find("\"_themeIndex\""), std::string::npos) << lines[0];
  const nlohmann::json state = Json(work / "state.json");
  EXPECT_EQ(state["theme"], 0);
  ASSERT_FALSE(state["screens"].empty());
  EXPECT_EQ(state["screens"][0], "MenuUI");
}

TEST_F(GameBinaryTest, ASaveThatCannotBeReadIsLeftAloneAndThePlayerIsTold) {
  // A folder in the save's place: it exists, but reading it fails (also for
  // root, whom a mode of 000 would not stop).
  const fs::path save = data / "settings.json";
  // This creates the data folder and, inside it, a folder called settings.json. The file put into
  // it next shows later whether the contents were touched.
  fs::create_directories(save);
  std::ofstream(save / "progress") << "keep";
  // The dump at 1.2 seconds catches the hint while it is showing. The run then goes on and leaves
  // by the back key, the exit that normally saves, so the checks on the folder also cover that
  // moment.
  const fs::path script = Script("blocked.jsonl",
                                 "{\"cmd\":\"wait\",\"seconds\":1.2}\n"
                                 "{\"cmd\":\"dump\",\"file\":\"" +
                                     (work / "blocked.json").string() +
                                     "\"}\n"
                                     "{\"cmd\":\"wait\",\"seconds\":3}\n"
                                     "{\"cmd\":\"key\",\"key\":\"back\"}\n");
  const RunResult r = Run({"--data-dir", data.string(), "--script", script.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("cannot be read"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("not being saved"), std::string::npos) << r.err;
  // Both phrases above must therefore stand in one line, and neither the start nor the exit may
  // add a second.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "said once: " << r.err;
  const nlohmann::json state = Json(work / "blocked.json");
  const auto& screens = state["screens"];
  // The whole list is searched because the hint may lie at any place among the open screens.
  EXPECT_NE(std::find(screens.begin(), screens.end(), "HintUI"), screens.end()) << state.dump();
  EXPECT_TRUE(fs::is_directory(save));
  EXPECT_EQ(ReadFile(save / "progress"), "keep");
  EXPECT_FALSE(fs::exists(data / "settings.json.bak"));
}

TEST_F(GameBinaryTest, AnUnusableDataFolderStopsTheStart) {
  // No folder can be created beneath a plain file, not even by root, so the data path below is
  // certain to fail.
  std::ofstream(work / "plain-file") << "x";
  const fs::path script = Script("s.jsonl", "{\"cmd\":\"quit\"}\n");
  const RunResult r =
      Run({"--data-dir", (work / "plain-file" / "saves").string(), "--script", script.string()});
  EXPECT_EQ(r.exitCode, 2);
  const auto lines = Lines(r.err);
  ASSERT_EQ(lines.size(), 1u) << r.err;
  EXPECT_NE(lines[0].find("plain-file"), std::string::npos) << lines[0];
}

TEST_F(GameBinaryTest, ARemoteConfigThatDoesNotParseIsIgnoredWithOneErrorLine) {
  // The JSON breaks off after the colon. Unlike damaged assets, this does not stop the start: the
  // run must still end with 0.
  std::ofstream(work / "remote.json") << "{\"Increase_controller\": ";
  const fs::path script = Script("s.jsonl", "{\"cmd\":\"wait\",\"frames\":2}\n{\"cmd\":\"quit\"}\n");
  const RunResult r = Run({"--data-dir", data.string(), "--remote-config", (work / "remote.json").string(),
                           "--script", script.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const auto lines = Lines(r.err);
  ASSERT_EQ(lines.size(), 1u) << r.err;
  EXPECT_NE(lines[0].find("remote.json"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("not valid JSON"), std::string::npos) << lines[0];
}

// A folder where a file belongs is refused before the game starts, naming it.
TEST_F(GameBinaryTest, AFolderNamedAsScriptOrRemoteSettingsStopsTheStart) {
  const fs::path folder = work / "a-folder";
  fs::create_directories(folder);
  const fs::path script = Script("s.jsonl", "{\"cmd\":\"quit\"}\n");
  // The second run has a valid script, so the folder given as remote settings is the one thing
  // left to complain about.
  const std::vector<std::vector<std::string>> runs = {
      {"--data-dir", data.string(), "--script", folder.string()},
      {"--data-dir", data.string(), "--remote-config", folder.string(), "--script", script.string()},
  };
  for (const auto& args : runs) {
    const RunResult r = Run(args);
    // args[2] is the option under test, --script or --remote-config, and tells the two runs apart
    // in a failure message.
    EXPECT_EQ(r.exitCode, 2) << args[2] << ": " << r.err;
    const auto lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find(folder.string() + ": is a folder, not a file"), std::string::npos) << lines[0];
  }
  EXPECT_FALSE(fs::exists(data / "settings.json"));
}

TEST_F(GameBinaryTest, AFailingStepNamesItsLineAndCommandAndFailsTheRun) {
  // This tap is not marked optional, so a missing node ends the run. The game is already running
  // by then, hence exit code 1 and not 2.
  const fs::path script =
      Script("s.jsonl", "{\"cmd\":\"wait\",\"frames\":2}\n{\"cmd\":\"tap\",\"path\":\"NoSuchUI/Button\"}\n");
  const RunResult r = Run({"--data-dir", data.string(), "--script", script.string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("s.jsonl:2 (tap): no node NoSuchUI/Button"), std::string::npos) << r.err;
}

TEST_F(GameBinaryTest, AScriptWithATypoIsRefusedBeforeTheGameStarts) {
  const fs::path script = Script("s.jsonl", "{\"cmd\":\"quit\"}\n{\"cmd\":\"wiat\",\"frames\":2}\n");
  const RunResult r = Run({"--data-dir", data.string(), "--script", script.string()});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("s.jsonl:2: wiat: unknown command"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(data / "settings.json"));
}

// Over ssh there is no display: one clear line and exit code 2, at once,
// instead of SDL's noise and an unseen game spinning until killed.
TEST_F(GameBinaryTest, WithoutADisplayAWindowedRunStopsAndNamesHeadless) {
  // If the game kept running, timeout would end it after 20 seconds and report 124, so the test
  // fails instead of hanging. SDL_VIDEODRIVER is unset too, as a driver chosen in the caller's
  // environment could take the place of a display.
  const RunResult r = RunWindowed("timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                                  {"--data-dir", data.string()});
  EXPECT_EQ(r.exitCode, 2) << r.err;
  const auto lines = Lines(r.err);
  ASSERT_EQ(lines.size(), 1u) << r.err;
  EXPECT_NE(lines[0].find("no display"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("--headless"), std::string::npos) << lines[0];
  EXPECT_FALSE(fs::exists(data / "settings.json")) << "nothing was started";
}

// A window on a machine without a sound card: the game plays muted and says
// so in one line, without the sound library's own error lines.
TEST_F(GameBinaryTest, AWindowWithoutASoundCardSaysOnceThatSoundIsOff) {
  std::ifstream cards("/proc/asound/cards");
  std::ostringstream text;
  if (cards) text << cards.rdbuf();
  // Linux lists sound cards here by number, so a digit means there is one. If the file is missing,
  // the text stays empty and the test goes on.
  if (text.str().find_first_of("0123456789") != std::string::npos)
    GTEST_SKIP() << "this machine has a sound card";
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  const fs::path script = Script("s.jsonl", "{\"cmd\":\"wait\",\"frames\":3}\n{\"cmd\":\"quit\"}\n");
  // The launcher ends in env and its settings, so RunCommand can append the binary directly. The
  // -a option picks a free display number for runs side by side. SDL_AUDIODRIVER is unset so that
  // a driver from the caller's environment cannot hide the missing card.
  const RunResult r = RunWindowed("timeout 60 xvfb-run -a env -u SDL_AUDIODRIVER -u SDL_VIDEODRIVER "
                                  // no bus to autolaunch (see fixtures/fullscreen_bare_x.sh)
                                  "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/tenfold-no-bus",
                                  {"--data-dir", data.string(), "--script", script.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Comparing the whole list checks the wording and also that no other line was printed.
  EXPECT_EQ(Lines(r.err), std::vector<std::string>{"tenfold: sound is off: no sound device was found"});
}

}  // namespace
}  // namespace tenfold
