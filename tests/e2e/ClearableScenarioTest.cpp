// The "still clearable?" badge in the real game: switched on through the
// settings screen, it shows the solver's verdict on a continued classic game,
// and a new one after a move; off (the default) it is not there at all.
#include <gtest/gtest.h>

#include "ScenarioRun.h"
#include "board/solver/BoardSolver.h"

namespace tenfold::e2e {
namespace {

using nlohmann::json;

// 1 2 1 9 clears with two adds; taking the 1 and 9 leaves 1 2, which no
// number of adds ever clears.
constexpr const char* kSaved = "1,2,1,9";
constexpr const char* kAfterMove = "1,2,-1,-9";

class ClearableScenario : public ScenarioRun {
 protected:
  void WithSavedGame(bool switchedOn, int theme = 0) {
    FirstStart();
    json values = ReadSettings();
    values["_themeIndex"] = {{"i", theme}};
    values["Classic_key_CurNodeList"] = {{"s", kSaved}};
    if (switchedOn) values["key_ShowClearable"] = {{"i", 1}};
    WriteSettings(values);
  }
};

std::string BoardOf(const json& dump) {
  return dump.contains("board") && dump["board"].is_string() ? dump["board"].get<std::string>() : "";
}

TEST_F(ClearableScenario, SwitchedOnItShowsTheVerdictBeforeAndAfterAMove) {
  WithSavedGame(false);
  PlayOk("clearable.jsonl", {{"A", "2"}, {"B", "3"}, {"LANG", ""}});
  EXPECT_EQ(ReadSettings()["key_ShowClearable"]["i"], 1) << "the settings switch stores the choice";

  const json before = Dump("before");
  ASSERT_EQ(BoardOf(before), kSaved);
  EXPECT_EQ(before["clearable"]["state"], "Clearable") << before.dump();
  EXPECT_EQ(before["clearable"]["adds"], 2);

  const json after = Dump("after");
  ASSERT_EQ(BoardOf(after), kAfterMove);
  EXPECT_EQ(after["clearable"]["state"], "NotClearable") << after.dump();

  // The verdicts are the solver's own for those boards.
  EndlessState saved({1, 2, 1, 9}, EndlessRules::Classic()), moved({1, 2, -1, -9}, EndlessRules::Classic());
  EXPECT_EQ(SolveBoard(saved, 3).adds, 2);
  EXPECT_EQ(SolveBoard(moved, 3).verdict, SolverVerdict::NotWithin);
}

TEST_F(ClearableScenario, OffByDefaultTheBadgeStaysAway) {
  WithSavedGame(false);
  PlayOk("continue_classic.jsonl");
  const json after = Dump("after");
  EXPECT_EQ(BoardOf(after), kSaved);
  EXPECT_EQ(after["clearable"]["state"], "Hidden") << after.dump();
}

// The same in English and the second theme (the other screenshots).
TEST_F(ClearableScenario, InEnglishAndTheSecondTheme) {
  WithSavedGame(false, 1);
  extraArgs = "--lang en";
  PlayOk("clearable.jsonl", {{"A", "2"}, {"B", "3"}, {"LANG", "_en_pink"}});
  EXPECT_EQ(Dump("after")["clearable"]["state"], "NotClearable");
}

}  // namespace
}  // namespace tenfold::e2e
