// The solver's speed: positions searched per second, the time to solve the
// fixed opening of the numbers 1 to 19, and the time to settle each of 20
// generated deals (seeds 1 to 20, within 3 adds and 2 million positions).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "board/BoardRules.h"
#include "board/deal/DealGenerator.h"
#include "board/solver/BoardSolver.h"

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
    r = SolveBoard(SolverBoard(opening, SolverRules::Classic), 6, Budget());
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
      const SolverResult r = SolveBoard(SolverBoard(DealGenerator::Classic(seed), SolverRules::Classic), 3, Budget());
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

}  // namespace
}  // namespace tenfold

BENCHMARK_MAIN();
