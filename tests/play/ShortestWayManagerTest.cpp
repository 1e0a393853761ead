// The shortest way known for the opening in play: asked once a game starts
// from an opening a player can meet again, answered off the frame, kept for
// a restart of the same opening, dropped when the game is left, and never
// asked for a board without such an opening.
#include "play/game/ShortestWayManager.h"

#include <gtest/gtest.h>

#include <chrono>

#include "ManualSolverRunner.h"
#include "PlayFixture.h"
#include "board/deal/DealCode.h"
#include "board/deal/DealGenerator.h"
#include "board/rules/BoardRules.h"
#include "play/game/GameManager.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

class ShortestWayManagerTest : public PlayFixture {
 protected:
  static ShortestWayManager& manager() { return ShortestWayManager::Instance(); }

  ManualSolverRunner& UseManualSolverRunner() {
    auto runner = std::make_unique<ManualSolverRunner>();
    ManualSolverRunner& ref = *runner;
    manager().SetRunner(std::move(runner));
    return ref;
  }

  // A way of `steps` steps (its moves are not read).
  static SolverResult WayOf(int steps) {
    SolverResult r;
    r.verdict = SolverVerdict::Cleared;
    r.moves.assign(static_cast<std::size_t>(steps), EndlessMove{false, 0, 1});
    return r;
  }

  void StartDeal(uint32_t seed) {
    GameManager::Instance().SetGameMode(EGameMode::Classic);
    UIManager::Instance().CloseGameUI("ChooseLvInitUI");
    ASSERT_TRUE(GameManager::Instance().InitClassicDeal({DealGenerator::kVersion, seed}));
    Frame();
  }
};

// The opening's search runs with the shortest goal, through the game's own
// runner kind: deal 4's figure is its 19-step way, proven the shortest within
// three adds, where the first way the badge's goal finds took 23 steps when
// this was written (what a search that lost the goal on its way to the
// runner would report).
TEST_F(ShortestWayManagerTest, TheFigureIsTheShortestWayNotTheFirstOneFound) {
  manager().SetRunner(std::make_unique<SlicedSolverRunner>(20'000));
  StartDeal(4);
  ASSERT_TRUE(manager().HasOpening());
  EXPECT_TRUE(manager().Searching());
  EXPECT_EQ(manager().ShortestSteps(), std::nullopt) << "nothing known before the search answers";
  for (int i = 0; i < 100 && manager().Searching(); ++i) Frame();
  ASSERT_FALSE(manager().Searching());
  EXPECT_EQ(manager().ShortestSteps(), 19);
}

// A deal by its code: the job is that deal's opening under the classic rules;
// a restart of the same deal is answered from what is kept, with no second
// search, and another deal asks again.
TEST_F(ShortestWayManagerTest, ADealIsAskedOnceAndARestartOfItIsAnsweredFromMemory) {
  ManualSolverRunner& runner = UseManualSolverRunner();
  StartDeal(7);
  ASSERT_EQ(runner.jobs.size(), 1u);
  EXPECT_EQ(runner.jobs[0].board.Values(), DealGenerator::Classic(7));
  EXPECT_EQ(runner.jobs[0].options.goal, SolverGoal::Shortest);
  runner.pending = SolverJobResult{runner.jobs[0].generation, WayOf(31)};
  Frame();
  EXPECT_EQ(manager().ShortestSteps(), 31);

  GameManager::Instance().BackToMenu();
  StartDeal(7);
  EXPECT_EQ(runner.jobs.size(), 1u);
  EXPECT_EQ(manager().ShortestSteps(), 31);
  EXPECT_FALSE(manager().Searching());

  StartDeal(8);
  EXPECT_EQ(runner.jobs.size(), 2u);
  EXPECT_EQ(manager().ShortestSteps(), std::nullopt);
}

// An answer for an earlier game is not taken; a search that found no way
// leaves no figure; leaving the game stops the search in hand, and the card
// of a game no longer in play shows nothing.
TEST_F(ShortestWayManagerTest, OnlyTheGameInPlaysAnswerCountsAndLeavingStopsTheSearch) {
  ManualSolverRunner& runner = UseManualSolverRunner();
  StartDeal(3);
  StartDeal(4);
  ASSERT_EQ(runner.jobs.size(), 2u);
  runner.pending = SolverJobResult{runner.jobs[0].generation, WayOf(20)};
  Frame();
  EXPECT_TRUE(manager().Searching()) << "the first deal's answer is not the second's";
  runner.pending = SolverJobResult{runner.jobs[1].generation, SolverResult{}};
  Frame();
  EXPECT_FALSE(manager().Searching());
  EXPECT_EQ(manager().ShortestSteps(), std::nullopt) << "unknown: no way to show";

  StartDeal(5);
  const int cancels = runner.cancels;
  GameManager::Instance().BackToMenu();
  Frame();
  EXPECT_FALSE(manager().Searching());
  EXPECT_GT(runner.cancels, cancels);
  EXPECT_FALSE(manager().HasOpening());
}

// Openings a player does not meet again have no figure: the dynamic,
// survival and easy modes, and a classic board dealt some other way.
TEST_F(ShortestWayManagerTest, BoardsWithoutANamedOpeningAskNothing) {
  ManualSolverRunner& runner = UseManualSolverRunner();
  for (EGameMode mode : {EGameMode::Dynamic, EGameMode::Survival, EGameMode::Easy, EGameMode::Classic}) {
    StartWith(mode, {5, 1, 9, 5});
    EXPECT_FALSE(manager().HasOpening()) << static_cast<int>(mode);
  }
  EXPECT_TRUE(runner.jobs.empty());
}

}  // namespace
}  // namespace tenfold::test
