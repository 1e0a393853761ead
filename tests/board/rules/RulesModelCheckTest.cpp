// Random play of the rule core against the independent reference model of the
// boards (tests/e2e/BoardModel): after every pair, add and undo, both must
// hold the same board, see the same neighbours, the same pairs and the same
// tip, and count the same points.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/rules/EndlessState.h"
#include "board/rules/SurvivalState.h"
#include "e2e/BoardModel.h"

namespace tenfold::test {
namespace {

using e2e::CellPair;

std::string Text(const std::vector<int>& values) {
  return e2e::BoardText(values);
}

// Each pair once, (earlier, later), by the model's own neighbour rule.
template <typename Model>
std::set<CellPair> ModelPairs(const Model& model, int places) {
  std::set<CellPair> pairs;
  for (int p = 0; p < places; ++p)
    for (int q : model.Neighbours(p))
      if (model.IsPair(p, q)) pairs.insert({std::min(p, q), std::max(p, q)});
  return pairs;
}

struct EndlessRun {
  EndlessRules rules;
  e2e::EndlessBoard::Scoring scoring;
};

class EndlessAgainstTheModel : public ::testing::TestWithParam<EndlessRun> {};

void ExpectSameBoard(const EndlessState& s, const e2e::EndlessBoard& model) {
  ASSERT_EQ(Text(s.Values()), model.Text());
  for (int p = 0; p < s.CellCount(); ++p) {
    if (!s.IsLive(p)) continue;
    int near[4];
    ASSERT_EQ(std::vector<int>(near, near + s.Neighbours(p, near)), model.Neighbours(p)) << "at " << p;
  }
  const std::set<CellPair> expected = ModelPairs(model, model.CellCount());
  std::vector<EndlessMove> moves;
  s.LegalPairs(moves);
  std::set<CellPair> legal;
  for (const EndlessMove& m : moves) {
    ASSERT_TRUE(s.IsLegal(m));
    ASSERT_TRUE(legal.insert({m.first, m.second}).second) << "listed twice: " << m.first << "," << m.second;
  }
  ASSERT_EQ(legal, expected);
  ASSERT_EQ(s.HasPair(), !expected.empty());
  ASSERT_EQ(s.FirstPair(), model.FirstPair());
}

TEST_P(EndlessAgainstTheModel, PlaysTheSameGame) {
  const EndlessRun run = GetParam();
  int moves = 0, adds = 0, undos = 0, rowsRemoved = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    std::mt19937 rng(seed);
    std::vector<int> opening(27);
    for (int& d : opening) d = 1 + static_cast<int>(rng() % 9);
    EndlessState s(opening, run.rules);
    e2e::EndlessBoard model(Text(opening), run.scoring);
    std::vector<std::pair<EndlessChange, std::string>> undo;
    for (int step = 0; step < 200 && !s.Cleared(); ++step) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step) + " board " +
                   model.Text());
      const std::set<CellPair> pairs = ModelPairs(model, model.CellCount());
      const unsigned roll = rng() % 10;
      if (roll < 7 && !pairs.empty()) {
        auto it = pairs.begin();
        std::advance(it, static_cast<long>(rng() % pairs.size()));
        // Either cell may be the one selected first.
        const auto [a, b] = rng() % 2 ? *it : CellPair{it->second, it->first};
        undo.push_back({s.Pair(a, b), model.Text()});
        const EndlessChange& change = undo.back().first;
        ASSERT_EQ(change.kind, EndlessChange::Kind::Pair);
        ASSERT_EQ(change.points, model.Clear(a, b));
        rowsRemoved += change.rowCount;
        ++moves;
      } else if (roll < 9 && !undo.empty()) {
        s.Undo(undo.back().first);
        model = e2e::EndlessBoard(undo.back().second, run.scoring);
        undo.pop_back();
        ++undos;
      } else if (s.CanAdd() && model.CellCount() < 400) {
        undo.push_back({s.Add(), model.Text()});
        ASSERT_EQ(undo.back().first.added, static_cast<int>(model.ActiveDigits().size()));
        model.AddNumbers();
        ++adds;
      } else {
        continue;
      }
      ExpectSameBoard(s, model);
    }
    // Everything taken back gives the opening.
    while (!undo.empty()) {
      s.Undo(undo.back().first);
      undo.pop_back();
    }
    ASSERT_EQ(Text(s.Values()), Text(opening));
  }
  // The runs must have met what they are there to check.
  EXPECT_GT(moves, 1000);
  EXPECT_GT(adds, 100);
  EXPECT_GT(undos, 200);
  EXPECT_GT(rowsRemoved, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, EndlessAgainstTheModel,
    ::testing::Values(EndlessRun{EndlessRules::Classic(), e2e::EndlessBoard::Scoring::ByRow},
                      EndlessRun{EndlessRules::Dynamic(), e2e::EndlessBoard::Scoring::One}));

void ExpectSameBoard(const SurvivalState& s, const e2e::SurvivalBoard& model) {
  ASSERT_EQ(s.Text(), model.Text());
  ASSERT_EQ(s.Count(), model.CellCount());
  for (int p = 0; p < SurvivalState::kPlaces; ++p) {
    int near[4];
    ASSERT_EQ(std::vector<int>(near, near + s.Neighbours(p, near)), model.Neighbours(p)) << "at " << p;
  }
  ASSERT_EQ(s.FirstPair(), model.FirstPair());
  ASSERT_EQ(s.HasPair(), model.FirstPair().has_value());
}

TEST(SurvivalAgainstTheModel, PlaysTheSameGame) {
  int moves = 0, adds = 0, undos = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    std::mt19937 rng(seed);
    std::vector<int> opening(27);
    for (int& d : opening) d = 1 + static_cast<int>(rng() % 9);
    SurvivalState s(opening);
    e2e::SurvivalBoard model(Text(opening));
    std::vector<std::pair<SurvivalChange, std::string>> undo;
    for (int step = 0; step < 120 && !s.Cleared(); ++step) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step) + " board " +
                   model.Text());
      const std::set<CellPair> pairs = ModelPairs(model, SurvivalState::kPlaces);
      const unsigned roll = rng() % 10;
      if (roll < 7 && !pairs.empty()) {
        auto it = pairs.begin();
        std::advance(it, static_cast<long>(rng() % pairs.size()));
        const auto [a, b] = rng() % 2 ? *it : CellPair{it->second, it->first};
        undo.push_back({s.Pair(a, b), model.Text()});
        ASSERT_EQ(undo.back().first.points, model.Clear(a, b));
        ++moves;
      } else if (roll < 9 && !undo.empty()) {
        s.Undo(undo.back().first);
        model = e2e::SurvivalBoard(undo.back().second);
        undo.pop_back();
        ++undos;
      } else if (s.AddCount() > 0) {
        undo.push_back({s.Add(), model.Text()});
        model.AddNumbers();
        ++adds;
      } else {
        continue;
      }
      ExpectSameBoard(s, model);
    }
    while (!undo.empty()) {
      s.Undo(undo.back().first);
      undo.pop_back();
    }
    ASSERT_EQ(s.Text(), Text(opening));
  }
  EXPECT_GT(moves, 1000);
  EXPECT_GT(adds, 100);
  EXPECT_GT(undos, 200);
}

}  // namespace
}  // namespace tenfold::test
