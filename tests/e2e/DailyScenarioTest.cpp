// The daily deal played by the real binary on a fixed calendar (--today):
// started from the home screen, one pair, left through the pause screen,
// continued in a new process, and replaced by the next day's deal.
#include <gtest/gtest.h>

#include "ScenarioRun.h"

namespace tenfold::e2e {
namespace {

using nlohmann::json;

// The deal of 2026-12-24 (tests/board/deal/daily_deals.txt); cells 3 and 4
// (8 and 2) are a pair.
const char* const kDeal = "4,7,6,8,2,1,8,2,7,2,9,4,6,7,7,1,8,3,4,5,3,4,5,9,2,6,8";
const char* const kAfterPair = "4,7,6,-8,-2,1,8,2,7,2,9,4,6,7,7,1,8,3,4,5,3,4,5,9,2,6,8";

std::string BoardOf(const json& dump) {
  return dump.contains("board") && dump["board"].is_string() ? dump["board"].get<std::string>() : "";
}

class DailyScenario : public ScenarioRun {};

TEST_F(DailyScenario, StartedFromTheHomeScreenLeftAndContinuedInANewProcess) {
  FirstStart();
  extraArgs = "--today 2026-12-24";
  PlayOk("daily_start.jsonl", {{"A", "3"}, {"B", "4"}});
  const json start = Dump("start");
  EXPECT_EQ(BoardOf(start), kDeal);
  EXPECT_EQ(start["mode"], "Classic");
  EXPECT_EQ(start["playing"], true);
  EXPECT_FALSE(Showing(start, "ChooseLvInitUI")) << "the daily deal asks for no opening";
  const json home = Dump("home");
  EXPECT_EQ(Screens(home), std::vector<std::string>{"MenuUI"});
  EXPECT_EQ(BoardOf(home), kAfterPair);

  const json settings = ReadSettings();
  EXPECT_EQ(settings["Daily_key_CurNodeList"]["s"], kAfterPair);
  EXPECT_EQ(settings["Daily_key_Date"]["i"], 20261224);
  EXPECT_FALSE(settings.contains("Classic_key_CurNodeList") &&
               !settings["Classic_key_CurNodeList"]["s"].get<std::string>().empty())
      << "the daily game was saved as the classic game";

  PlayOk("daily_continue.jsonl");
  const json continued = Dump("continued");
  EXPECT_EQ(BoardOf(continued), kAfterPair);
  EXPECT_EQ(continued["score"], Dump("home")["score"]);
  EXPECT_EQ(continued["playing"], true);

  extraArgs = "--today 2026-12-25";
  PlayOk("daily_continue.jsonl");
  const json nextDay = Dump("continued");
  EXPECT_EQ(BoardOf(nextDay).substr(0, 17), "8,8,1,4,7,1,7,8,5") << "the next day's deal";
  EXPECT_EQ(nextDay["score"], 0);
}

}  // namespace
}  // namespace tenfold::e2e
