// The win card's shortest way in the real game, with the desktop's threaded
// search: the fixed opening won along the solver's own 26-step way, the card
// up, and the shortest known for the opening the same 26 steps, in both
// languages (the screenshots of the card).
#include <gtest/gtest.h>

#include "ScenarioRun.h"

namespace tenfold::e2e {
namespace {

class ShortestWayScenario : public ScenarioRun {};

TEST_F(ShortestWayScenario, TheFixedOpeningWonAlongTheSolversWayMeetsTheShortestKnown) {
  for (const char* lang : {"zh", "en"}) {
    SCOPED_TRACE(lang);
    FirstStart();
    extraArgs = std::string("--lang ") + lang;
    PlayOk("win_fixed_opening.jsonl", {{"LANG", std::string(lang) == "en" ? "_en" : ""}});
    const nlohmann::json won = Dump("won");
    ASSERT_TRUE(Showing(won, "GameWinUI")) << won.dump();
    EXPECT_EQ(won["shortest"]["searching"], false) << won.dump();
    EXPECT_EQ(won["shortest"]["steps"], 26) << won.dump();
  }
}

}  // namespace
}  // namespace tenfold::e2e
