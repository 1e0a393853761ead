// The partial redraw against the whole one on the real game: with
// TENFOLD_CHECK_REDRAW set, every frame that redraws only its damage is drawn
// again whole and the two pictures compared pixel by pixel. Scripts that
// play, scroll, open pop-ups and switch themes, in both themes, must show no
// difference.
#include <gtest/gtest.h>

#include <regex>

#include "ScenarioRun.h"

namespace tenfold::e2e {
namespace {

using nlohmann::json;

class RedrawScenario : public ScenarioRun {
 protected:
  void SetUp() override {
    ScenarioRun::SetUp();
    extraEnv = "TENFOLD_CHECK_REDRAW=1";
  }

  // Plays the script and checks the game's closing report of the comparison.
  void PlayChecked(const std::string& script) {
    const GameExit r = Play(script);
    ASSERT_EQ(r.code, 0) << script << ": " << r.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        r.err, m, std::regex(R"(redraw check: (\d+) partly redrawn frames, (\d+) differing)")))
        << r.err;
    EXPECT_GT(std::stoi(m[1]), 10) << script << " redrew too few frames in part to tell anything: " << r.err;
    EXPECT_EQ(std::stoi(m[2]), 0) << script << ": " << r.err;
  }
};

class RedrawInTheme : public RedrawScenario, public ::testing::WithParamInterface<int> {};

TEST_P(RedrawInTheme, PlayPopUpsAndAThemeSwitchLookTheSameAsWholeRedraws) {
  FirstStart();
  json values = ReadSettings();
  values["_themeIndex"] = {{"i", GetParam()}};
  WriteSettings(values);
  PlayChecked("redraw_tour.jsonl");
  EXPECT_EQ(Screens(Dump("home")), std::vector<std::string>{"MenuUI"});
}

INSTANTIATE_TEST_SUITE_P(Themes, RedrawInTheme, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Classic" : "Pink"; });

TEST_F(RedrawScenario, ALongBoardScrolledLooksTheSameAsWholeRedraws) {
  WriteLongHalfClearedClassicBoard();
  PlayChecked("scroll_board.jsonl");
}

}  // namespace
}  // namespace tenfold::e2e
