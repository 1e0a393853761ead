// Props coming back, played by the real binary: a first day's home screen
// with one pop-up a visit, none before the first game (the theme, then the
// daily reward with its reward screen) and the counts growing, and a seeded
// game whose cleared pair leaves a gift that a tap sends into the stock.
#include <gtest/gtest.h>

#include "ScenarioRun.h"

namespace tenfold::e2e {
namespace {

using nlohmann::json;

int Prop(const json& dump, const char* name) {
  return dump.value("props", json::object()).value(name, -1);
}

int AllProps(const json& dump) {
  return Prop(dump, "Tip") + Prop(dump, "Boom") + Prop(dump, "Undo") + Prop(dump, "Swap");
}

// The showing screens without the props' flight layer, which stays (empty)
// once a flight has run.
std::vector<std::string> Shown(const json& dump) {
  std::vector<std::string> screens = Screens(dump);
  std::erase(screens, "FlyPropUI");
  return screens;
}

class RewardsScenario : public ScenarioRun {};

TEST_F(RewardsScenario, AFirstDayOffersTheDailyRewardAndItsPropsArrive) {
  // After the first launch and its tutorial; nothing else was ever offered.
  WriteSettings({{"MainIsFirstLaunchGame", {{"i", 1}}}, {"GuideManager", {{"i", 1}}}});
  PlayOk("rewards_first_day.jsonl");

  EXPECT_EQ(Shown(Dump("home")), std::vector<std::string>{"MenuUI"}) << "nothing before a first game";
  EXPECT_EQ(Shown(Dump("theme")), (std::vector<std::string>{"MenuUI", "ChooseThemeUI"}))
      << "the theme offer comes first, alone";
  EXPECT_EQ(Shown(Dump("chosen")), std::vector<std::string>{"MenuUI"}) << "one pop-up a visit";
  const json daily = Dump("daily");
  EXPECT_EQ(Shown(daily), (std::vector<std::string>{"MenuUI", "DailyRewardUI"}));

  const json reward = Dump("reward");
  EXPECT_TRUE(Showing(reward, "RewardUI")) << reward.dump();
  EXPECT_FALSE(Showing(reward, "DailyRewardUI"));
  // The first row of the table is one tip.
  EXPECT_EQ(Prop(reward, "Tip"), Prop(daily, "Tip") + 1);
  EXPECT_EQ(AllProps(reward), AllProps(daily) + 1);

  EXPECT_EQ(Shown(Dump("after")), std::vector<std::string>{"MenuUI"})
      << "no recommendation before a game played to its end, and none on this visit";

  const json settings = ReadSettings();
  EXPECT_EQ(settings["DailyRewardManager_rewardIndex"]["i"], 1);
  EXPECT_EQ(settings["DailyRewardManager_rewardDate"]["s"], std::string(kScenarioDay) + " 12:00:00");
}

TEST_F(RewardsScenario, AGiftLeftByAPairFliesIntoTheStockWhenTapped) {
  // The gift is a 5 % draw on each pair: the run is seeded so it comes on
  // the first pair. Should the game's draws change order, the next seeds are
  // tried, and the seed that worked is named.
  int used = -1;
  GameExit last;
  for (int seed : {9,  1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                   21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}) {
    // A player past the first day's pop-ups, with no game under way.
    WriteSettings(WithPopupsSeen({{"MainIsFirstLaunchGame", {{"i", 1}}}, {"GuideManager", {{"i", 1}}}}));
    extraArgs = "--seed " + std::to_string(seed);
    last = Play("rewards_gift.jsonl", {{"A1", "0"}, {"B1", "9"}});
    if (last.code == 0) {
      used = seed;
      break;
    }
  }
  ASSERT_NE(used, -1) << "no seed placed a gift on the first pair; last run: " << last.err;
  if (used != 9) ADD_FAILURE() << "seed 9 no longer places the gift; use " << used << " first";

  const json start = Dump("start"), flying = Dump("flying"), landed = Dump("landed");
  EXPECT_EQ(start["mode"], "Classic");
  EXPECT_EQ(AllProps(flying), AllProps(start)) << "nothing arrives while the gift flies";
  EXPECT_EQ(AllProps(landed), AllProps(start) + 1) << "the gift's prop lands in the stock";
}

}  // namespace
}  // namespace tenfold::e2e
