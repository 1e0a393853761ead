// The tutorial content: the shipped file loads, every scripted merge is legal by
// the normal rules on its board as it stands, no step clears its board, the free
// game can be cleared, and broken content is refused with one line naming the
// step.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "BoardFixture.h"
#include "board/TutorialConfig.h"
#include "engine/core/Log.h"
#include "support/ScopedResourceRoot.h"

namespace tenfold::test {
namespace {

std::string Join(const std::vector<int>& nums) {
  std::string text;
  for (int v : nums) text += std::to_string(v) + ",";
  return text;
}

class TutorialContentTest : public BoardTest<Map_Classic> {
 protected:
  const ScopedResourceRoot assets{TENFOLD_ASSETS_DIR};

  Log::ScopedCapture quiet;  // headless cells have no views: the merges say so

  TutorialConfig Shipped() {
    std::string error;
    auto config = TutorialConfig::Load(TutorialConfig::ResourcePath, &error);
    EXPECT_TRUE(config.has_value()) << error;
    return config.value_or(TutorialConfig{});
  }

  bool AnyActive() {
    for (const NumNode* c : board->NodeList)
      if (c->IsActive) return true;
    return false;
  }

  // Every pair the board's own judge accepts, as positions.
  std::vector<std::pair<int, int>> LegalPairs() {
    std::vector<std::pair<int, int>> pairs;
    const int n = static_cast<int>(board->NodeList.size());
    for (int p = 0; p < n; ++p)
      for (int q = p + 1; q < n; ++q)
        if (At(p)->IsActive && At(q)->IsActive && board->Judge(At(p), At(q))) pairs.push_back({p, q});
    return pairs;
  }

  // Explores every reachable board by merging and undoing on the real board.
  // Counts the boards that are cleared and those with no move left.
  void Explore(std::set<std::string>& seen, int& cleared, int& deadEnds) {
    const std::string here = Text(*board);
    if (!seen.insert(here).second) return;
    if (!AnyActive()) {
      ++cleared;
      return;
    }
    const auto pairs = LegalPairs();
    if (pairs.empty()) ++deadEnds;
    for (auto [p, q] : pairs) {
      board->Merge(At(p), At(q));
      Explore(seen, cleared, deadEnds);
      board->Undo();
      ASSERT_EQ(Text(*board), here);
    }
  }
};

TEST_F(TutorialContentTest, EveryScriptedMergeIsLegalByTheNormalRules) {
  const TutorialConfig config = Shipped();
  ASSERT_GE(config.MergeTutorial.size(), 3u);
  for (std::size_t s = 0; s < config.MergeTutorial.size(); ++s) {
    const auto& step = config.MergeTutorial[s];
    Load(Join(step.Nums));
    for (std::size_t m = 0; m < step.MergeList.size(); ++m) {
      SCOPED_TRACE("step " + std::to_string(s) + " merge " + std::to_string(m));
      const auto [p, q] = step.MergeList[m];
      ASSERT_LT(std::max(p, q), static_cast<int>(board->NodeList.size()));
      ASSERT_TRUE(board->Judge(At(p), At(q))) << Text(*board);
      board->Merge(At(p), At(q));
      ASSERT_TRUE(Consistent(*board));
    }
    EXPECT_TRUE(AnyActive()) << "step " << s << " clears its board";
  }
}

TEST_F(TutorialContentTest, StepsTeachTheRulesTheyAreMeantTo) {
  // Each rule of the game appears in a scripted merge: equal digits, a sum of
  // 10, cleared cells between, a row end, and a column; one merge removes a row
  // so a later position is counted on the shifted board.
  const TutorialConfig config = Shipped();
  bool equal = false, ten = false, skip = false, rowEnd = false, column = false, rowRemoved = false;
  for (const auto& step : config.MergeTutorial) {
    Load(Join(step.Nums));
    for (auto [p, q] : step.MergeList) {
      const int a = std::min(p, q), b = std::max(p, q);
      equal |= At(a)->Number == At(b)->Number;
      ten |= At(a)->Number + At(b)->Number == 10;
      column |= (b - a) % 9 == 0;
      rowEnd |= b == a + 1 && a % 9 == 8;
      for (int r = a + 1; r < b && (b - a) % 9 != 0; ++r) skip |= !At(r)->IsActive;
      const auto cells = board->NodeList.size();
      board->Merge(At(p), At(q));
      rowRemoved |= board->NodeList.size() < cells;
    }
  }
  EXPECT_TRUE(equal && ten && skip && rowEnd && column && rowRemoved)
      << equal << ten << skip << rowEnd << column << rowRemoved;
}

TEST_F(TutorialContentTest, TheFreeGameCanBeClearedAndHasNoDeadEnd) {
  const TutorialConfig config = Shipped();
  Load(Join(config.WinStep.Nums));
  std::set<std::string> seen;
  int cleared = 0, deadEnds = 0;
  Explore(seen, cleared, deadEnds);
  EXPECT_GT(cleared, 0);
  // The tutorial's overlay cannot add numbers: whatever the player merges, a
  // move must remain until the board is clear.
  EXPECT_EQ(deadEnds, 0);
  EXPECT_GT(seen.size(), 20u);
}

TEST_F(TutorialContentTest, EveryTextIdIsInTheTextTable) {
  std::ifstream in(std::string(TENFOLD_ASSETS_DIR) + "/LocalizationTool/text_config.json");
  ASSERT_TRUE(in.good());
  std::set<int> ids;
  for (const auto& entry : nlohmann::json::parse(in)) ids.insert(entry.at("ID").get<int>());
  const TutorialConfig config = Shipped();
  std::vector<int> used = {config.WinStep.TipTitleID, config.WinStep.TipContentID, config.FinishStep.TitleID,
                           config.FinishStep.ContentID};
  for (const auto& step : config.MergeTutorial) {
    ASSERT_FALSE(step.TipList.empty());
    EXPECT_EQ(step.TipList.front().MergeIndex, 0);
    for (const auto& tip : step.TipList) {
      used.push_back(tip.TitleID);
      used.push_back(tip.ContentID);
    }
  }
  for (int id : used) EXPECT_TRUE(ids.count(id)) << "text " << id;
}

// ---- broken content ----------------------------------------------------------

// A sound file with one step and a free game; cases replace a part of it.
std::string Config(const std::string& steps,
                   const std::string& win = R"({"Nums":[1,9,2,8],"TipTitleID":3025,"TipContentID":3026})",
                   const std::string& finish = R"({"TitleID":3027,"ContentID":3028})") {
  return R"({"MergeTutorial":[)" + steps + R"(],"WinStep":)" + win + R"(,"FinishStep":)" + finish + "}";
}
std::string Step(const std::string& nums, const std::string& merges, const std::string& tips = "[]") {
  return R"({"Nums":[)" + nums + R"(],"MergeList":)" + merges + R"(,"MergeFingerAnim":["f"],"TipList":)" +
         tips + "}";
}

TEST(TutorialConfigParse, ASoundConfigReadsEveryField) {
  TestContext tc;
  auto config = TutorialConfig::Parse(
      Config(Step("4,4,6,6,2", "[[0,1],[2,3]]", R"([{"MergeIndex":1,"TitleID":3001,"ContentID":3002}])")));
  ASSERT_TRUE(config.has_value());
  ASSERT_EQ(config->MergeTutorial.size(), 1u);
  const auto& step = config->MergeTutorial[0];
  EXPECT_EQ(step.Nums, (std::vector<int>{4, 4, 6, 6, 2}));
  EXPECT_EQ(step.MergeList, (std::vector<std::pair<int, int>>{{0, 1}, {2, 3}}));
  EXPECT_EQ(step.MergeFingerAnim, std::vector<std::string>{"f"});
  ASSERT_EQ(step.TipList.size(), 1u);
  EXPECT_EQ(step.TipList[0].MergeIndex, 1);
  EXPECT_EQ(step.TipList[0].TitleID, 3001);
  EXPECT_EQ(step.TipList[0].ContentID, 3002);
  EXPECT_EQ(config->WinStep.Nums, (std::vector<int>{1, 9, 2, 8}));
  EXPECT_EQ(config->WinStep.TipTitleID, 3025);
  EXPECT_EQ(config->FinishStep.ContentID, 3028);
}

TEST(TutorialConfigParse, BrokenContentIsRefusedWithOneLineNamingTheStep) {
  const std::string good = Step("4,4,6,2", "[[0,1]]");
  struct Case {
    const char* name;
    std::string json;
    const char* expected;  // part of the one error line
  };
  const std::vector<Case> cases = {
      {"zero value", Config(good + "," + Step("4,0,6,2", "[[0,2]]")), "MergeTutorial[1]: position 1 holds 0"},
      {"digit above 9", Config(Step("4,12,6,2", "[[0,2]]")), "MergeTutorial[0]: position 1 holds 12"},
      {"no merges", Config(good + "," + good + "," + Step("4,4,6,2", "[]")), "MergeTutorial[2]: no merges"},
      {"position off the board", Config(Step("4,4,6,2", "[[0,4]]")),
       "MergeTutorial[0]: merge 0 (0, 4): position out of range"},
      {"negative position", Config(Step("4,4,6,2", "[[-1,0]]")), "merge 0 (-1, 0): position out of range"},
      {"digits do not match", Config(Step("4,4,6,2", "[[2,3]]")),
       "merge 0 (2, 3): 6 and 2 are neither equal nor add up to 10"},
      {"not neighbours", Config(Step("4,2,4,5", "[[0,2]]")), "merge 0 (0, 2): the cells are not neighbours"},
      {"diagonal is not a neighbour", Config(Step("3,1,1,1,1,1,1,1,1, 2,3,2", "[[0,10]]")), "not neighbours"},
      {"cleared cell", Config(Step("4,-4,4,2", "[[1,2]]")), "merge 0 (1, 2): a cell that is already cleared"},
      {"same cell twice", Config(Step("4,4,6,2", "[[1,1]]")), "both ends are the same cell"},
      // The second merge counted on the board before the first row went: the
      // 5s at 9 and 10 stand at 0 and 1 by then.
      {"position counted before a row removal",
       Config(Step("1,1,-2,-2,-2,-2,-2,-2,-2, 5,5,7", "[[0,1],[9,10]]")),
       "merge 1 (9, 10): position out of range"},
      {"merges clear the board", Config(Step("4,4,3,7", "[[0,1],[2,3]]")),
       "MergeTutorial[0]: its merges clear the whole board"},
      {"row without an active cell", Config(Step("4,4,6,2,1,1,1,1,1, -3,-3", "[[0,1]]")),
       "row 1 holds no active cell"},
      {"tip for a merge the step lacks",
       Config(Step("4,4,6,2", "[[0,1]]", R"([{"MergeIndex":1,"TitleID":1,"ContentID":2}])")),
       "a tip for merge 1"},
      {"free game with a zero", Config(good, R"({"Nums":[1,9,0,8],"TipTitleID":3025,"TipContentID":3026})"),
       "WinStep: position 2 holds 0"},
      {"free game empty", Config(good, R"({"Nums":[],"TipTitleID":3025,"TipContentID":3026})"),
       "WinStep: the board is empty"},
      {"free game without texts", Config(good, R"({"Nums":[1,9],"TipTitleID":0,"TipContentID":3026})"),
       "WinStep: missing text ids"},
      {"no finish texts", Config(good, R"({"Nums":[1,9],"TipTitleID":1,"TipContentID":2})", "{}"),
       "FinishStep: missing \"TitleID\""},
      {"not JSON", "{\"MergeTutorial\": [", "not valid JSON"},
      {"no steps list", R"({"WinStep":{}})", "missing \"MergeTutorial\""},
      {"merge not a pair", Config(Step("4,4,6,2", "[[0,1,2]]")),
       "MergeTutorial[0]: \"MergeList\" holds an entry that is not a pair"},
      {"text in the board", Config(Step("4,\"x\",6,2", "[[0,1]]")),
       "MergeTutorial[0]: \"Nums\" holds a value that is not an integer"},
      {"no free game", R"({"MergeTutorial":[]})", "missing \"WinStep\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestContext tc;
    Log::ScopedCapture capture;
    std::string error;
    const auto config = TutorialConfig::Parse(c.json, &error);
    EXPECT_FALSE(config.has_value());
    const auto lines = capture.Lines(LogLevel::Error);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("TutorialConfig: "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.expected), std::string::npos) << lines[0];
    EXPECT_EQ(error, lines[0]);
  }
}

TEST(TutorialConfigParse, AMissingFileIsOneLine) {
  TestContext tc;
  const ScopedResourceRoot assets(TENFOLD_ASSETS_DIR);
  Log::ScopedCapture capture;
  EXPECT_FALSE(TutorialConfig::Load("Prefabs/Guide/NoSuchTutorial").has_value());
  ASSERT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_TRUE(capture.Contains("Prefabs/Guide/NoSuchTutorial.json"));
}

}  // namespace
}  // namespace tenfold::test
