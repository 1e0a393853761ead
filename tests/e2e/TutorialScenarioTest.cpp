// The first launch of a fresh data folder plays the whole tutorial by taps
// alone: every scripted step by tapping the pair the finger points at, the
// free game cleared by hand after one free tip, the end screen's button home.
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
  // The home screen after the tutorial runs its pop-ups: a first start on the
  // 5th of a month (the scripts' day) has its daily reward due.
  const json home = Dump("home");
  // The menu after the tutorial offers the colour theme, once.
  EXPECT_EQ(Screens(home), (std::vector<std::string>{"MenuUI", "ChooseThemeUI"}));

  const json settings = ReadSettings();
  EXPECT_EQ(settings["GuideManager"]["i"], 1) << "the next start is not a first launch";
}

}  // namespace
}  // namespace tenfold::e2e
