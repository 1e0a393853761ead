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

// Every check runs in both themes, at the design's pixels and at 1.5 of them
// (a phone's 1080x1920), where shapes and texts are rasterised at other sizes.
struct Look {
  int theme;
  const char* size;
};

void PrintTo(const Look& look, std::ostream* os) {
  *os << (look.theme == 0 ? "classic theme" : "pink theme") << " at " << look.size;
}

class RedrawInLook : public RedrawScenario, public ::testing::WithParamInterface<Look> {
 protected:
  void SetUp() override {
    RedrawScenario::SetUp();
    extraArgs = std::string("--window-size ") + GetParam().size;
  }
  void UseTheme(json values) const {
    values["_themeIndex"] = {{"i", GetParam().theme}};
    WriteSettings(values);
  }
};

TEST_P(RedrawInLook, PlayPopUpsAndAThemeSwitchLookTheSameAsWholeRedraws) {
  FirstStart();
  UseTheme(ReadSettings());
  PlayChecked("redraw_tour.jsonl");
  EXPECT_EQ(Screens(Dump("home")), std::vector<std::string>{"MenuUI"});
}

TEST_P(RedrawInLook, ALongBoardScrolledLooksTheSameAsWholeRedraws) {
  WriteLongHalfClearedClassicBoard();
  UseTheme(ReadSettings());
  PlayChecked("scroll_board.jsonl");
}

TEST_P(RedrawInLook, PairsClearedWhileTheBoardScrollsLookTheSameAsWholeRedraws) {
  // Sixty rows; the first two hold four pairs side by side and a last digit
  // that stays (1 1 2 2 3 3 4 4 1 / 5 5 6 6 7 7 8 8 2), the rest alternate
  // live and cleared cells, so no row ever empties.
  std::string board;
  for (int i = 0; i < 60 * 9; ++i) {
    const int row = i / 9, col = i % 9;
    const int digit = row < 2 ? (col < 8 ? (row * 4 + col / 2) % 9 + 1 : row + 1) : i % 9 + 1;
    board += (board.empty() ? "" : ",") + std::to_string(row >= 2 && i % 2 ? -digit : digit);
  }
  json values = WithPopupsSeen({{"MainIsFirstLaunchGame", {{"i", 1}}},
                                {"GuideManager", {{"i", 1}}},
                                {"Classic_key_CurNodeList", {{"s", board}}}});
  // Every achievement already reached: no reward box covers the board.
  for (int id = 1; id <= 33; ++id) values["AchievementState_" + std::to_string(id)] = {{"i", 1}};
  UseTheme(values);
  PlayChecked("redraw_clearing.jsonl");
  const json cleared = Dump("cleared");
  ASSERT_TRUE(cleared.contains("board")) << cleared.dump();
  const std::string text = cleared["board"].get<std::string>();
  // The sixteen cells of the eight pairs are cleared.
  const std::string pairsCleared = "-1,-1,-2,-2,-3,-3,-4,-4,1,-5,-5,-6,-6,-7,-7,-8,-8,2,";
  EXPECT_EQ(text.substr(0, pairsCleared.size()), pairsCleared) << text.substr(0, 80);
}

// At rest most frames are not drawn at all, and the check finds that they
// change nothing; the clock's tick and the pulsing hint button are redrawn
// from their own parts only.
TEST_P(RedrawInLook, ABoardAtRestWithThePulsingHintLooksTheSameAsWholeRedraws) {
  WriteLongHalfClearedClassicBoard();
  UseTheme(ReadSettings());
  PlayChecked("redraw_rest.jsonl");
}

INSTANTIATE_TEST_SUITE_P(Looks, RedrawInLook,
                         ::testing::Values(Look{0, "720x1280"}, Look{1, "720x1280"}, Look{0, "1080x1920"},
                                           Look{1, "1080x1920"}),
                         [](const auto& info) {
                           return std::string(info.param.theme == 0 ? "Classic" : "Pink") +
                                  (std::string(info.param.size) == "720x1280" ? "" : "At1080");
                         });

}  // namespace
}  // namespace tenfold::e2e
