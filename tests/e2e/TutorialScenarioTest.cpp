// The first launch of a fresh data folder plays the whole tutorial by taps
// alone: every scripted step by tapping the pair the finger points at, the
// free game cleared by hand after one free tip, the end screen's button home.
// And the scroll joystick as a long board shows it: its explanation, then the
// placement screen from the settings screen.
#include <gtest/gtest.h>

#include "ScenarioRun.h"

namespace tenfold::e2e {
namespace {

using nlohmann::json;

std::vector<int> Marked(const json& dump) {
  std::vector<int> out;
  if (dump.contains("tip_marked") && dump["tip_marked"].is_array())
    for (const auto& p : dump["tip_marked"]) out.push_back(p.get<int>());
  return out;
}

class TutorialScenario : public ScenarioRun {};

TEST_F(TutorialScenario, AFreshDataFolderPlaysTheTutorialToTheMenuByTapsAlone) {
  PlayOk("tutorial.jsonl");

  const json start = Dump("start");
  EXPECT_EQ(Screens(start), std::vector<std::string>{"GuideUI"});
  EXPECT_EQ(start["first_launch"], true);
  EXPECT_EQ(start["props"]["Tip"], 3) << "the starting props are given on the first launch";
  // Each step starts with its first pair marked for the finger.
  EXPECT_EQ(Marked(start), (std::vector<int>{1, 2}));
  EXPECT_EQ(Marked(Dump("step2")), (std::vector<int>{0, 1}));
  EXPECT_EQ(Marked(Dump("step3")), (std::vector<int>{0, 3}));
  EXPECT_EQ(Marked(Dump("step4")), (std::vector<int>{2, 11}));

  // The free game: nothing marked until the overlay's tip is pressed.
  EXPECT_TRUE(Marked(Dump("free")).empty());
  EXPECT_EQ(Marked(Dump("free_tip")).size(), 2u);
  EXPECT_EQ(Dump("free_tip")["props"]["Tip"], 3) << "the tutorial's tips cost nothing";

  const json won = Dump("won");
  EXPECT_TRUE(Showing(won, "GuideWinUI"));
  // The home screen after the tutorial opens nothing by itself: the theme
  // offer and the day's reward (due on a first start on the 5th, the
  // scripts' day) wait until the player has played a game.
  const json home = Dump("home");
  EXPECT_EQ(Screens(home), std::vector<std::string>{"MenuUI"});

  const json settings = ReadSettings();
  EXPECT_EQ(settings["GuideManager"]["i"], 1) << "the next start is not a first launch";
}

TEST_F(TutorialScenario, AQuitHalfWayBringsTheTutorialBackAtTheNextLaunch) {
  PlayOk("tutorial_quit.jsonl");
  EXPECT_NE(Marked(Dump("moved")), (std::vector<int>{1, 2})) << "the first pair was not taken";
  EXPECT_EQ(ReadSettings()["GuideManager"]["i"], 2) << "the unfinished tutorial counted as done";

  PlayOk("tutorial_again.jsonl");
  const json again = Dump("again");
  EXPECT_EQ(Screens(again), std::vector<std::string>{"GuideUI"});
  EXPECT_EQ(Marked(again), (std::vector<int>{1, 2})) << "it starts again from its first step";
  EXPECT_EQ(ReadSettings()["GuideManager"]["i"], 2);
}

TEST_F(TutorialScenario, ALongBoardShowsTheJoystickWithItsExplanationOnceAndTheSettingsOpenItsPlacement) {
  std::string board;
  for (int i = 0; i < 20 * 9; ++i) board += (board.empty() ? "" : ",") + std::to_string(i % 9 + 1);
  json values = WithPopupsSeen({{"MainIsFirstLaunchGame", {{"i", 1}}},
                                {"GuideManager", {{"i", 1}}},
                                {"Classic_key_CurNodeList", {{"s", board}}}});
  values.erase("key__completeScrollSpeedGuide");  // the joystick's explanation is what this test sees
  WriteSettings(values);
  PlayOk("joystick.jsonl");

  EXPECT_TRUE(Showing(Dump("guide"), "GameUI"));
  EXPECT_TRUE(Showing(Dump("game"), "GameUI"));
  EXPECT_EQ(Screens(Dump("placement")), std::vector<std::string>{"BtnSettingUI"});
  EXPECT_EQ(Screens(Dump("settings")), (std::vector<std::string>{"MenuUI", "SettingUI"}))
      << "Save leads back to the settings it was opened from";
  const json settings = ReadSettings();
  EXPECT_EQ(settings["key__completeScrollSpeedGuide"]["i"], 1);
  EXPECT_TRUE(settings.contains("key__btnLocateAnchorX"));
}

}  // namespace
}  // namespace tenfold::e2e
