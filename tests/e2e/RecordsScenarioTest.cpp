// Achievements and statistics in the real binary: a won game completes
// achievements, the win card lists them and collects their props at a tap,
// and the home screen's two record buttons open the list and the statistics.
#include <gtest/gtest.h>

#include "ScenarioRun.h"

namespace tenfold::e2e {
namespace {

using nlohmann::json;

int Prop(const json& dump, const char* name) {
  return dump.value("props", json::object()).value(name, -1);
}

class RecordsScenario : public ScenarioRun {};

TEST_F(RecordsScenario, AWinCompletesAchievementsWhosePropsArriveAndTheHomeScreenShowsTheRecords) {
  // A saved classic game one pair from the end, its score just below 500.
  WriteSettings(
      WithPopupsSeen({{"MainIsFirstLaunchGame", {{"i", 1}}},
                      {"GuideManager", {{"i", 1}}},
                      {"Classic_key_CurNodeList", {{"s", "3,-1,7"}}},
                      {"Classic_key_CurScore", {{"i", 480}}},
                      {"Classic_key_CurTimer", {{"i", 700}}}}));  // slower than every best-time target
  PlayOk("records.jsonl");
  const json before = Dump("before");
  // The win card alone, on top: no banner and no reward box over it.
  const json completed = Dump("completed");
  EXPECT_EQ(Screens(completed), (std::vector<std::string>{"GameUI", "GameWinUI"})) << completed.dump();
  EXPECT_EQ(Prop(completed, "Tip"), Prop(before, "Tip")) << "nothing arrives before the tap";

  const json flying = Dump("flying");
  EXPECT_TRUE(Showing(flying, "FlyPropUI")) << flying.dump();
  EXPECT_TRUE(Showing(flying, "GameWinUI")) << "the card stays";
  EXPECT_EQ(Prop(flying, "Tip"), Prop(before, "Tip")) << "the props count when they land";

  // "Warming Up" (a score of 500: one tip) and "Classic Rookie" (one tip, one undo).
  const json granted = Dump("granted");
  EXPECT_EQ(Prop(granted, "Tip"), Prop(before, "Tip") + 2);
  EXPECT_EQ(Prop(granted, "Undo"), Prop(before, "Undo") + 1);
  EXPECT_EQ(Prop(granted, "Boom"), Prop(before, "Boom"));

  EXPECT_TRUE(Showing(Dump("achievements"), "AchievementUI"));
  EXPECT_TRUE(Showing(Dump("description"), "AchievementDesUI"));
  EXPECT_TRUE(Showing(Dump("statistics"), "StatisticsUI"));
  std::vector<std::string> home = Screens(Dump("home"));
  std::erase(home, "FlyPropUI");  // the flight's layer stays, empty
  EXPECT_EQ(home, std::vector<std::string>{"MenuUI"});

  const json settings = ReadSettings();
  EXPECT_EQ(settings["AchievementState_6"]["i"], 1);
  EXPECT_EQ(settings["AchievementState_10"]["i"], 1);
  EXPECT_EQ(settings["AchievementProgress_WinGameClassic"]["i"], 1);
  EXPECT_EQ(settings["Classic_key_History"]["s"], "592,700,W");
}

}  // namespace
}  // namespace tenfold::e2e
