// The settings screen in a real run: the theme and the language changed in
// the middle of a classic game, the game continued with one more move, and
// both choices and the game kept by the next start. Pictures of the settings,
// home and game screens in both themes and both languages go to the build's
// e2e-shots folder.
#include <gtest/gtest.h>

#include "ScenarioRun.h"

namespace tenfold::e2e {
namespace {

using nlohmann::json;

std::string BoardOf(const json& dump) {
  return dump.contains("board") && dump["board"].is_string() ? dump["board"].get<std::string>() : "";
}

class SettingsScenario : public ScenarioRun {};

TEST_F(SettingsScenario, ThemeAndLanguageChangeMidGameKeepTheGameAndSurviveARestart) {
  FirstStart();
  PlayOk("settings_midgame.jsonl");
  const json before = Dump("before");
  ASSERT_EQ(before["mode"], "Classic");
  EXPECT_EQ(BoardOf(before).rfind("-1,2,3,4,5,6,7,8,9,-1,1,1,", 0), 0u) << BoardOf(before);
  EXPECT_EQ(before["theme"], 0);
  EXPECT_EQ(before["language"], "zh");

  const json settings = Dump("settings");
  EXPECT_EQ(settings["theme"], 1);
  EXPECT_EQ(settings["language"], "en");
  EXPECT_EQ(Screens(settings), (std::vector<std::string>{"MenuUI", "SettingUI"}));

  const json resumed = Dump("resumed");
  EXPECT_EQ(BoardOf(resumed), BoardOf(before)) << "the theme change must not touch the game";
  EXPECT_EQ(resumed["score"], before["score"]);
  EXPECT_EQ(resumed["playing"], true);
  const json moved = Dump("moved");
  EXPECT_EQ(BoardOf(moved).rfind("-1,2,3,4,5,6,7,8,9,-1,-1,-1,", 0), 0u) << BoardOf(moved);
  EXPECT_GT(moved["score"].get<int>(), resumed["score"].get<int>());

  const json stored = ReadSettings();
  EXPECT_EQ(stored["_themeIndex"]["i"], 1) << stored.dump();
  EXPECT_EQ(stored["key_Language"]["i"], 2) << stored.dump();

  PlayOk("settings_restart.jsonl");
  const json restarted = Dump("restarted");
  EXPECT_EQ(restarted["theme"], 1);
  EXPECT_EQ(restarted["language"], "en");
  EXPECT_EQ(Screens(restarted), std::vector<std::string>{"MenuUI"}) << "the theme offer is made once only";
  const json continued = Dump("continued");
  EXPECT_EQ(BoardOf(continued), BoardOf(moved));

  // The other two combinations, for their pictures; the game goes on through both.
  PlayOk("settings_shots.jsonl");
  const json classicEn = Dump("classic_en");
  EXPECT_EQ(classicEn["theme"], 0);
  EXPECT_EQ(classicEn["language"], "en");
  EXPECT_EQ(BoardOf(classicEn), BoardOf(moved));
  const json pinkZh = Dump("pink_zh");
  EXPECT_EQ(pinkZh["theme"], 1);
  EXPECT_EQ(pinkZh["language"], "zh");
  EXPECT_EQ(BoardOf(pinkZh), BoardOf(moved));
}

TEST_F(SettingsScenario, TheLangOptionChoosesTheLanguageForAScript) {
  FirstStart();
  extraArgs = "--lang en";
  PlayOk("settings_restart.jsonl");
  EXPECT_EQ(Dump("restarted")["language"], "en");
  EXPECT_EQ(ReadSettings()["key_Language"]["i"], 2) << "kept, as the settings screen keeps it";
  extraArgs = "--lang zh";
  PlayOk("settings_restart.jsonl");
  EXPECT_EQ(Dump("restarted")["language"], "zh");
}

}  // namespace
}  // namespace tenfold::e2e
