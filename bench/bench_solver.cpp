// The solver's speed: positions searched per second, the time to solve the
// fixed opening of the numbers 1 to 19, and the time to settle each of 20
// generated deals (seeds 1 to 20, within 3 adds and 2 million positions);
// and the "still clearable?" badge's search after each move of a game, with
// the badge's own budget and adds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "board/rules/BoardRules.h"
#include "board/deal/DealGenerator.h"
#include "board/solver/BoardSolver.h"
#include "play/game/ClearableManager.h"  // the badge's budget (constants only)

namespace tenfold {
namespace {

SolverBudget Budget() {
  SolverBudget b;
  b.maxNodes = 2'000'000;
  b.maxTime = std::chrono::seconds(30);
  return b;
}

void BM_SolveFixedOpening(benchmark::State& state) {
  const std::vector<int> opening(Const::ClassicFixedMap.begin(), Const::ClassicFixedMap.end());
  SolverResult r;
  for (auto _ : state) {
    r = SolveBoard(EndlessState(opening, EndlessRules::Classic()), 6, Budget());
    benchmark::DoNotOptimize(r.nodes);
  }
  state.counters["positions"] = static_cast<double>(r.nodes);
  state.counters["adds"] = r.adds;
  state.counters["positions_per_s"] = benchmark::Counter(static_cast<double>(r.nodes) * state.iterations(),
                                                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveFixedOpening)->Unit(benchmark::kMillisecond);

void BM_SolveGeneratedDeals(benchmark::State& state) {
  int64_t nodes = 0;
  int cleared = 0, unknown = 0;
  for (auto _ : state) {
    nodes = 0;
    cleared = unknown = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      const SolverResult r = SolveBoard(EndlessState(DealGenerator::Classic(seed), EndlessRules::Classic()), 3, Budget());
      nodes += r.nodes;
      cleared += r.verdict == SolverVerdict::Cleared;
      unknown += r.verdict == SolverVerdict::Unknown;
    }
  }
  state.counters["deals_cleared"] = cleared;
  state.counters["deals_unknown"] = unknown;
  state.counters["positions_per_s"] =
      benchmark::Counter(static_cast<double>(nodes) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveGeneratedDeals)->Unit(benchmark::kMillisecond)->Iterations(1);

// Games of generated deals (seeds 1 to 8), played by taking the first pair
// the board offers (an add when there is none), 40 moves each: after every
// move the search the badge runs, timed. Counters: the mean and the slowest
// search in milliseconds, and how the verdicts fell.
void BM_ClearableAfterEachMove(benchmark::State& state) {
  const SolverBudget budget{ClearableManager::kNodeBudget, std::chrono::milliseconds(ClearableManager::kTimeBudgetMs)};
  double total = 0, slowest = 0;
  int searches = 0, cleared = 0, notWithin = 0, unknown = 0;
  for (auto _ : state) {
    total = slowest = 0;
    searches = cleared = notWithin = unknown = 0;
    std::vector<EndlessMove> pairs;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
      EndlessState board(DealGenerator::Classic(seed), EndlessRules::Classic());
      for (int move = 0; move < 40 && !board.Cleared(); ++move) {
        const SolverResult r = SolveBoard(board, ClearableManager::kMaxAdds, budget);
        total += r.seconds;
        slowest = std::max(slowest, r.seconds);
        ++searches;
        cleared += r.verdict == SolverVerdict::Cleared;
        notWithin += r.verdict == SolverVerdict::NotWithin;
        unknown += r.verdict == SolverVerdict::Unknown;
        board.LegalPairs(pairs);
        if (!pairs.empty())
          board.Apply(pairs.front());
        else if (board.CanAdd())
          board.Apply({true});
        else
          break;
      }
    }
  }
  state.counters["searches"] = searches;
  state.counters["mean_ms"] = searches ? 1000 * total / searches : 0;
  state.counters["slowest_ms"] = 1000 * slowest;
  state.counters["cleared"] = cleared;
  state.counters["not_within"] = notWithin;
  state.counters["unknown"] = unknown;
}
BENCHMARK(BM_ClearableAfterEachMove)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tenfold

BENCHMARK_MAIN();
