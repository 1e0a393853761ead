// The "still clearable?" indicator's manager on the real boards: the verdict
// for boards worked out by hand, a newer board superseding an older search,
// and no search at all with the switch off or on a board the solver does not
// play.
#include "play/game/ClearableManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ManualSolverRunner.h"
#include "PlayFixture.h"
#include "board/rules/BoardRules.h"
#include "board/solver/ThreadSolverRunner.h"
#include "engine/core/SettingsStore.h"
#include "foundation/Context.h"
#include "play/game/GameManager.h"
#include "play/player/HintManager.h"
#include "play/player/PlayerData.h"

namespace tenfold::test {
namespace {

class ClearableManagerTest : public PlayFixture {
 protected:
  static ClearableManager& manager() { return ClearableManager::Instance(); }

  ManualSolverRunner& UseManualSolverRunner() {
    auto runner = std::make_unique<ManualSolverRunner>();
    ManualSolverRunner& ref = *runner;
    manager().SetRunner(std::move(runner));
    return ref;
  }

  // The board positions of the tip's marked pair.
  std::vector<int> Marked() const {
    std::vector<int> out;
    for (const NumNode* cell : Cur().TipList)
      if (cell && cell->IsTip) out.push_back(cell->Index.x * 9 + cell->Index.y);
    return out;
  }

  // Frames until the search in hand has answered (the sliced runner's slices
  // run one a frame).
  EClearableState Settle(int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && manager().State() == EClearableState::Thinking; ++i) Frame();
    return manager().State();
  }
};

struct VerdictCase {
  const char* name;
  EGameMode mode;
  std::vector<int> board;
  EClearableState state;
  int addsNeeded;
};

class ClearableVerdicts : public ClearableManagerTest, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(ClearableVerdicts, ShowsTheVerdictWorkedOutByHand) {
  const VerdictCase& c = GetParam();
  manager().SetRunner(std::make_unique<SlicedSolverRunner>());
  manager().SetEnabled(true);
  StartWith(c.mode, c.board);
  EXPECT_EQ(Settle(), c.state);
  if (c.state == EClearableState::Clearable) {
    EXPECT_EQ(manager().AddsNeeded(), c.addsNeeded);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ClearableVerdicts,
    ::testing::Values(
        // 1 9 side by side, then the fives meet across the cleared pair.
        VerdictCase{"Clearable", EGameMode::Classic, {5, 1, 9, 5}, EClearableState::Clearable, 0},
        // Three fives: one is left over until an add makes six.
        VerdictCase{"OnlyWithAnAdd", EGameMode::Classic, {5, 5, 5}, EClearableState::Clearable, 1},
        // 1 2 never puts partners side by side, however often it is added.
        VerdictCase{"NotClearable", EGameMode::Classic, {1, 2}, EClearableState::NotClearable, 0},
        // The easy rules' partial sum: 3 + 4 makes the 7 that pairs with the 3.
        VerdictCase{"EasyRules", EGameMode::Easy, {3, 4, 3}, EClearableState::Clearable, 0}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

TEST_F(ClearableManagerTest, ATinyBudgetGivesUnknown) {
  manager().SetRunner(std::make_unique<SlicedSolverRunner>());
  manager().SetBudget(SolverBudget{3, std::chrono::hours(1)});
  manager().SetEnabled(true);
  StartFixedClassic();
  EXPECT_EQ(Settle(), EClearableState::Unknown);
}

TEST_F(ClearableManagerTest, AMoveAsksAgainAndTheOlderAnswerIsNeverShown) {
  ManualSolverRunner& runner = UseManualSolverRunner();
  manager().SetEnabled(true);
  StartFixedClassic();
  ASSERT_EQ(runner.jobs.size(), 1u);
  EXPECT_EQ(manager().State(), EClearableState::Thinking);
  const std::string before = runner.jobs[0].board.Text();

  Tap(0);  // 1 over 1 down the first column
  Tap(9);
  Frame();
  ASSERT_EQ(runner.jobs.size(), 2u) << "the move asked about the new board";
  EXPECT_NE(runner.jobs[1].board.Text(), before);
  EXPECT_EQ(runner.jobs[1].board.Text(), BoardText()) << "the copy is the board as it stands";
  EXPECT_GT(runner.jobs[1].generation, runner.jobs[0].generation);

  // The first board's answer arrives late: it is not the board on screen.
  runner.pending = SolverJobResult{runner.jobs[0].generation, SolverResult{SolverVerdict::Cleared, {}, 0, 1, 0}};
  Frame();
  EXPECT_EQ(manager().State(), EClearableState::Thinking);
  runner.pending = SolverJobResult{runner.jobs[1].generation, SolverResult{SolverVerdict::NotWithin, {}, 0, 1, 0}};
  Frame();
  EXPECT_EQ(manager().State(), EClearableState::NotClearable);

  // Undo and add numbers are changes of the board too.
  GameManager::Instance().UserAct_Undo();
  Frame();
  EXPECT_EQ(runner.jobs.size(), 3u);
  EXPECT_EQ(runner.jobs[2].board.Text(), before);
  GameManager::Instance().UserAct_AddNewNodes();
  Frame();
  EXPECT_EQ(runner.jobs.size(), 4u);
  EXPECT_EQ(manager().State(), EClearableState::Thinking);
  Frames(3);
  EXPECT_EQ(runner.jobs.size(), 4u) << "an unchanged board is not asked about again";
}

// The way the search found vouches for every board along it, and an undo
// comes back to a board already settled: neither is searched again.
TEST_F(ClearableManagerTest, AStepAlongTheFoundWayAndAnUndoNeedNoSearch) {
  manager().SetRunner(std::make_unique<SlicedSolverRunner>());
  manager().SetEnabled(true);
  StartWith(EGameMode::Classic, {5, 1, 9, 5});
  ASSERT_EQ(Settle(), EClearableState::Clearable);
  EXPECT_EQ(manager().SearchesStarted(), 1u);
  Tap(1);  // the 1 and the 9: the first move of the way found
  Tap(2);
  Frame();
  EXPECT_EQ(BoardText(), "5,-1,-9,5");
  EXPECT_EQ(manager().State(), EClearableState::Clearable);
  GameManager::Instance().UserAct_Undo();
  Frame();
  EXPECT_EQ(BoardText(), "5,1,9,5");
  EXPECT_EQ(manager().State(), EClearableState::Clearable);
  EXPECT_EQ(manager().SearchesStarted(), 1u);
}

TEST_F(ClearableManagerTest, SwitchedOffNoSearchRunsAndSwitchingOffCancels) {
  ManualSolverRunner& runner = UseManualSolverRunner();
  StartFixedClassic();
  Tap(0);
  Tap(9);
  Frames(3);
  EXPECT_TRUE(runner.jobs.empty());
  EXPECT_EQ(manager().State(), EClearableState::Hidden);
  EXPECT_EQ(Context::Current().Store().GetInt(ClearableManager::kShowKey, -1), -1) << "off is the default";

  manager().SetEnabled(true);
  Frame();
  ASSERT_EQ(runner.jobs.size(), 1u) << "switched on, the board as it stands is asked about";
  manager().SetEnabled(false);
  EXPECT_EQ(manager().State(), EClearableState::Hidden);
  EXPECT_GE(runner.cancels, 1);
  EXPECT_EQ(Context::Current().Store().GetInt(ClearableManager::kShowKey, -1), 0);
  runner.pending = SolverJobResult{runner.jobs[0].generation, SolverResult{SolverVerdict::Cleared, {}, 0, 1, 0}};
  Frames(2);
  EXPECT_EQ(manager().State(), EClearableState::Hidden);
  EXPECT_EQ(runner.jobs.size(), 1u);
}

TEST_F(ClearableManagerTest, BoardsTheSolverDoesNotPlayShowNothing) {
  ManualSolverRunner& runner = UseManualSolverRunner();
  manager().SetEnabled(true);
  StartWith(EGameMode::Dynamic, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 1, 1});
  Frames(2);
  EXPECT_EQ(manager().State(), EClearableState::Hidden);
  EXPECT_TRUE(runner.jobs.empty());
  GameManager::Instance().BackToMenu();
  Frame();
  EXPECT_EQ(manager().State(), EClearableState::Hidden);
  EXPECT_TRUE(runner.jobs.empty());
}

// On this board the tip's own first pair is the 7s down the second column,
// but the way the search finds starts elsewhere: with the badge on, the tip
// marks the way's first pair, for the same one tip, and says why the first
// time; a step along the way and the next tip follow the way again.
TEST_F(ClearableManagerTest, TheTipMarksTheFirstPairOfTheWayFound) {
  const std::vector<int> values{6, 7, 8, 8, 7, 4, 1, 4, 4, 3, 7, 3, 3, 1};
  const EndlessState board(values, EndlessRules::Classic());
  const SolverResult way = SolveBoard(board, ClearableManager::kMaxAdds);
  ASSERT_EQ(way.verdict, SolverVerdict::Cleared);
  ASSERT_FALSE(way.moves[0].add);
  ASSERT_NE(board.FirstPair(), std::make_pair(way.moves[0].first, way.moves[0].second))
      << "the board must tell the two tips apart";
  PlayerData::Instance().GiveDefaultProp();
  GameManager& game = GameManager::Instance();

  // Switched off: the first pair found, as ever.
  StartWith(EGameMode::Classic, values);
  game.UserAct_Tip();
  EXPECT_EQ(Marked(), (std::vector<int>{1, 10}));

  manager().SetRunner(std::make_unique<SlicedSolverRunner>());
  manager().SetEnabled(true);
  StartWith(EGameMode::Classic, values);
  ASSERT_EQ(Settle(), EClearableState::Clearable);
  const int tips = PlayerData::Instance().TipNum().Count();
  game.UserAct_Tip();
  EXPECT_EQ(Marked(), (std::vector<int>{way.moves[0].first, way.moves[0].second}));
  EXPECT_EQ(PlayerData::Instance().TipNum().Count(), tips - 1) << "the same price";
  EXPECT_EQ(HintManager::Instance().NeedShowInfo, Text(8050));
  EXPECT_EQ(Context::Current().Store().GetInt("key_TipWayTold", 0), 1);

  Tap(way.moves[0].first);
  Tap(way.moves[0].second);
  Frame();
  ASSERT_EQ(manager().State(), EClearableState::Clearable);
  HintManager::Instance().NeedShowInfo.clear();
  game.UserAct_Tip();
  EXPECT_EQ(Marked(), (std::vector<int>{way.moves[1].first, way.moves[1].second}));
  EXPECT_EQ(HintManager::Instance().NeedShowInfo, "") << "said once only";
  EXPECT_EQ(manager().SearchesStarted(), 1u) << "the next step came from the way in hand";
}

// A way that adds before any pair: the tip says to add, marks nothing and
// costs nothing; once the board changes, the way in hand no longer applies.
TEST_F(ClearableManagerTest, AWayThatAddsFirstTellsTheTipToAdd) {
  ManualSolverRunner& runner = UseManualSolverRunner();
  manager().SetEnabled(true);
  PlayerData::Instance().GiveDefaultProp();
  StartWith(EGameMode::Classic, {5, 5, 5});
  ASSERT_EQ(runner.jobs.size(), 1u);
  runner.pending = SolverJobResult{
      runner.jobs[0].generation,
      SolverResult{SolverVerdict::Cleared, {EndlessMove{true}, {false, 0, 1}, {false, 2, 3}, {false, 4, 5}}, 1, 1, 0}};
  Frame();
  ASSERT_EQ(manager().State(), EClearableState::Clearable);
  const int tips = PlayerData::Instance().TipNum().Count();
  GameManager::Instance().UserAct_Tip();
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(HintManager::Instance().NeedShowInfo, Text(8051));
  EXPECT_EQ(PlayerData::Instance().TipNum().Count(), tips);

  Tap(0);  // off the way: the tip goes back to the first pair until a new verdict
  Tap(1);
  GameManager::Instance().UserAct_Tip();
  EXPECT_EQ(manager().State(), EClearableState::Thinking);
  EXPECT_EQ(HintManager::Instance().NeedShowInfo, Text(4100)) << "one five left: no pair";
}

// The game's own runner, off the frame: the frame goes on while it searches,
// and the verdict comes back for the board as it stands.
TEST_F(ClearableManagerTest, TheThreadedRunnerAnswersWhileTheFramesGoOn) {
  manager().SetRunner(std::make_unique<ThreadSolverRunner>());
  // The game's count of positions without its time limit, which a slow
  // build (a thread sanitizer) would run out of: the verdict must not
  // depend on the machine. The frames wait a minute at most, only so that a
  // search that never answers fails rather than hangs.
  manager().SetBudget(SolverBudget{ClearableManager::kNodeBudget, std::chrono::hours(1)});
  manager().SetEnabled(true);
  StartFixedClassic();
  int frames = 0;
  while (manager().State() == EClearableState::Thinking && frames < 12000) {
    Frame();
    ++frames;
    if (manager().State() == EClearableState::Thinking) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(manager().State(), EClearableState::Clearable);
  EXPECT_EQ(manager().AddsNeeded(), 1) << "the opening of 1 to 19 clears with one add";
}

}  // namespace
}  // namespace tenfold::test
