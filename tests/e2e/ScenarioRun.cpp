#include "ScenarioRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tenfold::e2e {

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Fill(std::string text, const std::map<std::string, std::string>& fill) {
  for (const auto& [key, value] : fill) {
    const std::string mark = "{" + key + "}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
      text.replace(at, mark.size(), value);
  }
  return text;
}

}  // namespace

void ScenarioRun::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  std::replace(name.begin(), name.end(), '/', '_');
  work = fs::temp_directory_path() / ("tenfold_play_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  data = work / "data";
  shots = fs::path(TENFOLD_SHOTS_DIR);
  fs::create_directories(shots);
}

void ScenarioRun::TearDown() {
  std::error_code ec;
  if (!HasFailure()) fs::remove_all(work, ec);  // a failed scenario keeps its dumps to look at
}

GameExit ScenarioRun::Play(const std::string& name, const std::map<std::string, std::string>& fill) {
  const fs::path source = fs::path(TENFOLD_TESTS_DIR) / "e2e" / "scripts" / name;
  std::map<std::string, std::string> all = fill;
  all["OUT"] = work.string();
  all["SHOTS"] = shots.string();
  const std::string text = ReadAll(source);
  EXPECT_FALSE(text.empty()) << "no script " << source;
  const fs::path script = work / name;
  std::ofstream(script, std::ios::trunc) << Fill(text, all);

  const fs::path errFile = work / (name + ".stderr");
  // The loading cover's minimum time only slows a scripted run down.
  // The random draws (gifts left on the board, refresh multiples) start from
  // a fixed seed unless the test picks its own, so a scenario plays the same
  // way every run: with free draws about one run in forty left a gift where
  // the props scenario then taps, and its counts came out one off.
  const std::string seed = extraArgs.find("--seed") == std::string::npos ? std::string(" --seed ") + kScenarioSeed : "";
  // A first start takes the system's language: the scenarios play on a
  // Chinese system unless a test names its own.
  const std::string language = extraEnv.find("LANGUAGE=") == std::string::npos ? "LANGUAGE=zh_CN " : "";
  const std::string args = (minLoading ? "" : " --no-min-loading") + std::string(" --today ") + kScenarioDay +
                           seed + " " + extraArgs + " --data-dir '" + data.string() + "' --script '" +
                           script.string() + "'";
  // In a window the fixture's own complaints (no X server, no window) go
  // beside the game's output.
  const fs::path fixtureOut = work / (name + ".bare_x");
  const std::string cmd =
      bareX.empty()
          ? std::string("env SDL_VIDEODRIVER=offscreen SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy ") +
                language + extraEnv + " '" + TENFOLD_BINARY + "' --headless" + args + " >/dev/null 2>'" +
                errFile.string() + "'"
          : "bash '" + std::string(TENFOLD_TESTS_DIR) + "/e2e/fixtures/bare_x_run.sh' " + bareX + " '" +
                errFile.string() + "' env " + language + extraEnv + " '" + TENFOLD_BINARY + "'" + args + " >'" +
                fixtureOut.string() + "' 2>&1";
  const int status = std::system(cmd.c_str());
  GameExit r;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.err = ReadAll(errFile);
  if (!bareX.empty()) r.err += ReadAll(fixtureOut);
  return r;
}

void ScenarioRun::PlayOk(const std::string& name, const std::map<std::string, std::string>& fill) {
  const GameExit r = Play(name, fill);
  ASSERT_EQ(r.code, 0) << name << ": " << r.err;
}

void ScenarioRun::FirstStart() {
  PlayOk("first_start.jsonl");
  // The first run ends with the one-time offer of a colour theme, answered,
  // and a player who has seen the day's pop-ups and played every mode a few
  // times: the home screen comes up alone, as the scenarios expect. The
  // pop-ups themselves are played in RewardsScenarioTest. The quit came
  // before the tutorial, which a first launch plays to its end: here it
  // counts as played (TutorialScenarioTest plays it).
  nlohmann::json values = WithPopupsSeen(ReadSettings());
  values["GuideManager"] = {{"i", 1}};
  WriteSettings(values);
}

void ScenarioRun::WriteLongHalfClearedClassicBoard() const {
  std::string board;
  for (int i = 0; i < 60 * 9; ++i) {
    const int digit = i % 9 + 1;
    board += (board.empty() ? "" : ",") + std::to_string(i % 2 ? -digit : digit);
  }
  WriteSettings(WithPopupsSeen({{"MainIsFirstLaunchGame", {{"i", 1}}},
                                {"GuideManager", {{"i", 1}}},
                                {"Classic_key_CurNodeList", {{"s", board}}}}));
}

nlohmann::json ScenarioRun::WithPopupsSeen(nlohmann::json values) {
  values["_hasChooseTheme"] = {{"i", 1}};
  values["key__completeScrollSpeedGuide"] = {{"i", 1}};
  values["DailyRewardManager_rewardDate"] = {{"s", std::string(kScenarioDay) + " 12:00:00"}};
  values["_lastShowDateStr"] = {{"s", kScenarioDay}};
  // A game was started before: "First Steps" (achievement 1) is behind the player.
  values["AchievementProgress_StartGame"] = {{"i", 1}};
  values["AchievementState_1"] = {{"i", 1}};
  for (const char* mode : {"Classic", "Dynamic", "Survival", "Easy"})
    values[std::string("_playModeCount_") + mode] = {{"i", 5}};
  return values;
}

nlohmann::json ScenarioRun::Dump(const std::string& name) const {
  std::ifstream in(work / (name + ".json"));
  EXPECT_TRUE(in) << "no dump " << name;
  if (!in) return nlohmann::json::object();
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  EXPECT_FALSE(j.is_discarded()) << "dump " << name << " is not JSON";
  return j.is_discarded() ? nlohmann::json::object() : j;
}

bool ScenarioRun::HasDump(const std::string& name) const {
  return fs::exists(work / (name + ".json"));
}

nlohmann::json ScenarioRun::ReadSettings() const {
  std::ifstream in(data / "settings.json");
  if (!in) return nlohmann::json::object();
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.contains("values")) return nlohmann::json::object();
  return j["values"];
}

void ScenarioRun::WriteSettings(const nlohmann::json& values) const {
  fs::create_directories(data);
  const nlohmann::json doc = {{"version", 1}, {"values", values}};
  std::ofstream(data / "settings.json", std::ios::trunc) << doc.dump(1, '\t') << '\n';
}

std::vector<std::string> Screens(const nlohmann::json& dump) {
  std::vector<std::string> out;
  if (dump.contains("screens") && dump["screens"].is_array())
    for (const auto& s : dump["screens"])
      if (s.is_string()) out.push_back(s.get<std::string>());
  return out;
}

bool Showing(const nlohmann::json& dump, const std::string& screen) {
  const auto s = Screens(dump);
  return std::find(s.begin(), s.end(), screen) != s.end();
}

}  // namespace tenfold::e2e
