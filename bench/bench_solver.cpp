// The solver's strength and speed, each figure over a fixed set of boards:
//  - BM_SolveFixedOpening: the fixed opening of the numbers 1 to 19 (a way
//    with the fewest adds), positions per second;
//  - BM_ShortestFixedOpening: the same opening's shortest way (fewest steps,
//    an add counting as one) within 1, 2, 3 and 8 adds, and whether the
//    search proved it (a way with k adds clears at least 27 + k digits, so
//    takes at least (27 + 3k) / 2 steps: no way of nine adds or more beats
//    26 steps, and within eight the search proves none does);
//  - BM_SolveGeneratedDeals: 20 generated deals (seeds 1 to 20) within 3
//    adds and 2 million positions: how many were settled (cleared, or proven
//    not clearable within 3 adds);
//  - BM_ClearableAfterEachMove: the "still clearable?" badge's search, with
//    its own budget and adds, after each move of 8 games; the argument turns
//    one of the search's ideas off (0: none), to show what each one pays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "board/deal/DealGenerator.h"
#include "board/rules/BoardRules.h"
#include "board/solver/BoardSolver.h"
#include "play/game/ClearableManager.h"  // the badge's budget (constants only)

namespace tenfold {
namespace {

SolverBudget Budget(int64_t nodes = 2'000'000) {
  SolverBudget b;
  b.maxNodes = nodes;
  b.maxTime = std::chrono::seconds(60);
  return b;
}

EndlessState Opening() {
  return EndlessState(std::vector<int>(Const::ClassicFixedMap.begin(), Const::ClassicFixedMap.end()),
                      EndlessRules::Classic());
}

void BM_SolveFixedOpening(benchmark::State& state) {
  SolverResult r;
  for (auto _ : state) {
    r = SolveBoard(Opening(), 6, Budget());
    benchmark::DoNotOptimize(r.nodes);
  }
  state.counters["positions"] = static_cast<double>(r.nodes);
  state.counters["adds"] = r.adds;
  state.counters["steps"] = static_cast<double>(r.moves.size());
  state.counters["positions_per_s"] = benchmark::Counter(static_cast<double>(r.nodes) * state.iterations(),
                                                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveFixedOpening)->Unit(benchmark::kMillisecond);

void BM_ShortestFixedOpening(benchmark::State& state) {
  const int maxAdds = static_cast<int>(state.range(0));
  SolverResult r;
  for (auto _ : state) {
    r = SolveBoard(Opening(), maxAdds, Budget(50'000'000), {SolverGoal::Shortest, {}});
    benchmark::DoNotOptimize(r.nodes);
  }
  state.counters["steps"] = static_cast<double>(r.moves.size());
  state.counters["adds"] = r.adds;
  state.counters["proven"] = r.shortest;
  state.counters["positions"] = static_cast<double>(r.nodes);
  state.counters["facts"] = static_cast<double>(r.facts);
}
BENCHMARK(BM_ShortestFixedOpening)->Arg(1)->Arg(2)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SolveGeneratedDeals(benchmark::State& state) {
  int64_t nodes = 0;
  int cleared = 0, notWithin = 0, unknown = 0;
  for (auto _ : state) {
    nodes = 0;
    cleared = notWithin = unknown = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      const SolverResult r = SolveBoard(EndlessState(DealGenerator::Classic(seed), EndlessRules::Classic()), 3, Budget());
      nodes += r.nodes;
      cleared += r.verdict == SolverVerdict::Cleared;
      notWithin += r.verdict == SolverVerdict::NotWithin;
      unknown += r.verdict == SolverVerdict::Unknown;
    }
  }
  state.counters["deals_settled"] = cleared + notWithin;
  state.counters["deals_cleared"] = cleared;
  state.counters["deals_not_within"] = notWithin;
  state.counters["deals_unknown"] = unknown;
  state.counters["positions_per_s"] =
      benchmark::Counter(static_cast<double>(nodes) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveGeneratedDeals)->Unit(benchmark::kMillisecond)->Iterations(1);

// Games of generated deals (seeds 1 to 8), played by taking the first pair
// the board offers (an add when there is none), 40 moves each: after every
// move the search the badge runs. Counters: the share of boards settled, the
// mean and the slowest search in milliseconds, and how the verdicts fell.
void BM_ClearableAfterEachMove(benchmark::State& state) {
  SolverOptions options;
  switch (state.range(0)) {
    case 1: options.ideas.table = false; break;
    case 2: options.ideas.commute = false; break;
    case 3: options.ideas.rowsFirst = false; break;
    case 4: options.ideas.parity = false; break;
    case 5: options.ideas.finish = false; break;
    case 6: options.ideas.beam = false; break;
    default: break;
  }
  const SolverBudget budget{ClearableManager::kNodeBudget, std::chrono::milliseconds(ClearableManager::kTimeBudgetMs)};
  double total = 0, slowest = 0;
  int64_t positions = 0;
  int searches = 0, cleared = 0, notWithin = 0, unknown = 0;
  for (auto _ : state) {
    total = slowest = 0;
    positions = 0;
    searches = cleared = notWithin = unknown = 0;
    std::vector<EndlessMove> pairs;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
      EndlessState board(DealGenerator::Classic(seed), EndlessRules::Classic());
      for (int move = 0; move < 40 && !board.Cleared(); ++move) {
        const SolverResult r = SolveBoard(board, ClearableManager::kMaxAdds, budget, options);
        total += r.seconds;
        slowest = std::max(slowest, r.seconds);
        positions += r.nodes;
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
  state.counters["settled_pct"] = searches ? 100.0 * (cleared + notWithin) / searches : 0;
  state.counters["mean_ms"] = searches ? 1000 * total / searches : 0;
  state.counters["slowest_ms"] = 1000 * slowest;
  state.counters["positions"] = static_cast<double>(positions);
  state.counters["cleared"] = cleared;
  state.counters["not_within"] = notWithin;
  state.counters["unknown"] = unknown;
}
// 0: every idea; 1: no table of facts; 2: independent pairs in every order;
// 3: no rows first; 4: no partner count; 5: no reading-order finish; 6: no
// beam.
BENCHMARK(BM_ClearableAfterEachMove)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tenfold

BENCHMARK_MAIN();
