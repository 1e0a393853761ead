// Both solver runners: the same answers as the search run in one go, a newer
// job superseding the one in hand (its answer never reported), and a cancel.
#include "board/solver/SolverRunner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "board/deal/DealGenerator.h"
#include "board/rules/BoardRules.h"
#include "board/solver/ThreadSolverRunner.h"

namespace tenfold::test {
namespace {

using namespace std::chrono_literals;

EndlessState FixedOpening() {
  return EndlessState(std::vector<int>(Const::ClassicFixedMap.begin(), Const::ClassicFixedMap.end()),
                      EndlessRules::Classic());
}

SolverJob Job(uint64_t generation, EndlessState board, int maxAdds, int64_t nodes = 2'000'000,
              SolverOptions options = {}) {
  return SolverJob{generation, std::move(board), maxAdds, SolverBudget{nodes, std::chrono::hours(1)}, options};
}

SolverOptions ShortestGoal() {
  SolverOptions options;
  options.goal = SolverGoal::Shortest;
  return options;
}

// The runner's answer, ticking and waiting as a frame loop would.
std::optional<SolverJobResult> Await(SolverRunner& runner, std::chrono::milliseconds limit = 20s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    runner.Tick();
    if (auto r = runner.TakeResult()) return r;
    if (!runner.Busy()) return std::nullopt;
    std::this_thread::sleep_for(1ms);
  }
  return std::nullopt;
}

struct RunnerKind {
  const char* name;
  std::function<std::unique_ptr<SolverRunner>()> make;
};

class SolverRunners : public ::testing::TestWithParam<RunnerKind> {};

TEST_P(SolverRunners, AnswerWhatTheSearchInOneGoAnswers) {
  const std::unique_ptr<SolverRunner> runner = GetParam().make();
  struct Case {
    EndlessState board;
    int maxAdds;
    int64_t nodes;
    SolverOptions options = {};
  };
  const Case cases[] = {{FixedOpening(), 2, 2'000'000},  // clears with one add
                        {FixedOpening(), 3, 5000},       // the budget runs out
                        {EndlessState({1, 2}, EndlessRules::Classic()), 3, 2'000'000},
                        // The shortest goal reaches the search: a shorter way
                        // than the first one found, proven.
                        {EndlessState(DealGenerator::Classic(4), EndlessRules::Classic()), 3, 2'000'000,
                         ShortestGoal()}};
  uint64_t generation = 0;
  for (const Case& c : cases) {
    const SolverResult whole =
        SolveBoard(c.board, c.maxAdds, SolverBudget{c.nodes, std::chrono::hours(1)}, c.options);
    runner->Submit(Job(++generation, c.board, c.maxAdds, c.nodes, c.options));
    const std::optional<SolverJobResult> r = Await(*runner);
    ASSERT_TRUE(r.has_value()) << c.board.Text();
    EXPECT_EQ(r->generation, generation);
    EXPECT_EQ(r->result.verdict, whole.verdict) << c.board.Text();
    EXPECT_EQ(r->result.nodes, whole.nodes) << c.board.Text();
    EXPECT_EQ(r->result.moves, whole.moves) << c.board.Text();
    EXPECT_EQ(r->result.shortest, whole.shortest) << c.board.Text();
    EXPECT_FALSE(runner->Busy());
  }
}

TEST_P(SolverRunners, ANewerJobSupersedesTheOneInHand) {
  const std::unique_ptr<SolverRunner> runner = GetParam().make();
  // A search of the whole opening with three adds takes far longer than the
  // few ticks it gets before the newer job comes.
  runner->Submit(Job(1, FixedOpening(), 3));
  for (int i = 0; i < 3; ++i) runner->Tick();
  runner->Submit(Job(2, EndlessState({5, 1, 9, 5}, EndlessRules::Classic()), 0));
  const std::optional<SolverJobResult> r = Await(*runner);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->generation, 2u);
  EXPECT_EQ(r->result.verdict, SolverVerdict::Cleared);
  EXPECT_FALSE(Await(*runner, 200ms).has_value()) << "the superseded job reported after all";
}

TEST_P(SolverRunners, ACancelledJobReportsNothing) {
  const std::unique_ptr<SolverRunner> runner = GetParam().make();
  runner->Submit(Job(1, EndlessState({5, 1, 9, 5}, EndlessRules::Classic()), 0));
  runner->Cancel();
  EXPECT_FALSE(runner->Busy());
  EXPECT_FALSE(Await(*runner, 200ms).has_value());
  // And it takes the next job as before.
  runner->Submit(Job(2, EndlessState({5, 5, 5}, EndlessRules::Classic()), 1));
  const std::optional<SolverJobResult> r = Await(*runner);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->generation, 2u);
  EXPECT_EQ(r->result.adds, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SolverRunners,
    ::testing::Values(RunnerKind{"Sliced", [] { return std::make_unique<SlicedSolverRunner>(); }},
                      RunnerKind{"Threaded", [] { return std::make_unique<ThreadSolverRunner>(); }}),
    [](const ::testing::TestParamInfo<RunnerKind>& info) { return std::string(info.param.name); });

// Without threads a frame searches one slice: a Tick never visits more.
TEST(SlicedSolverRunnerTest, ATickSearchesOneSlice) {
  SlicedSolverRunner runner(100);
  runner.Submit(Job(1, FixedOpening(), 2));
  int ticks = 0;
  std::optional<SolverJobResult> r;
  while (!(r = runner.TakeResult())) {
    runner.Tick();
    ++ticks;
  }
  EXPECT_EQ(r->result.verdict, SolverVerdict::Cleared);
  EXPECT_GE(ticks, r->result.nodes / 100);
  EXPECT_LE(ticks, r->result.nodes / 100 + 2);
}

}  // namespace
}  // namespace tenfold::test
