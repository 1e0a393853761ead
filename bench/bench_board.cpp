// Board engine timings on a full classic board (180 rows, about half the cells
// cleared, no row all cleared). The searches run on a board without any pair so
// that they walk every cell; a plain scan over the same cells is the floor the
// summary compares them with.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "board/Map_Classic.h"
#include "board/cmd/MapCmdManager.h"
#include "board/records/MapSaver.h"
#include "board/seams/ICellView.h"
#include "engine/core/Clock.h"
#include "engine/core/MemorySettingsStore.h"
#include "foundation/Context.h"

namespace tenfold {
namespace {

constexpr int kRows = 180;
constexpr int kCells = kRows * 9;

bool Matches(int a, int b) {
  return a == b || a + b == 10;
}

// About half the cells cleared, at least one active cell per row. With
// pairFree, every active digit is chosen so that it matches none of its earlier
// neighbours (forward/backward/column), hence no pair exists anywhere.
std::vector<int> MakeBoard(std::uint32_t seed, bool pairFree) {
  std::mt19937 rng(seed);
  std::vector<bool> active(kCells);
  for (int p = 0; p < kCells; ++p) active[p] = rng() % 2 == 0;
  for (int row = 0; row < kRows; ++row) active[row * 9 + rng() % 9] = true;
  std::vector<int> digit(kCells);
  int prev = -1, first = -1;
  int colLast[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
  int lastActive = kCells - 1;
  while (!active[lastActive]) --lastActive;
  for (int p = 0; p < kCells; ++p) {
    int d = 1 + static_cast<int>(rng() % 9);
    if (active[p] && pairFree) {
      for (int tries = 0; tries < 9; ++tries, d = d % 9 + 1) {
        bool ok = true;
        if (prev >= 0 && Matches(digit[prev], d)) ok = false;
        if (colLast[p % 9] >= 0 && Matches(digit[colLast[p % 9]], d)) ok = false;
        if (p == lastActive && first >= 0 && Matches(digit[first], d)) ok = false;
        if (ok) break;
      }
    }
    digit[p] = d;
    if (active[p]) {
      if (first < 0) first = p;
      prev = p;
      colLast[p % 9] = p;
    }
  }
  std::vector<int> values(kCells);
  for (int p = 0; p < kCells; ++p) values[p] = active[p] ? digit[p] : -digit[p];
  return values;
}

struct World {
  MemorySettingsStore store;
  ManualClock clock;
  Context ctx{store, clock};
  Map_Classic board;
  World(bool pairFree) {
    board.Awake();
    MapCmdManager::Instance().CurMap = &board;
    board.Init(MakeBoard(42, pairFree), true);
  }
};

void BM_LinearScan(benchmark::State& state) {
  World w(true);
  for (auto _ : state) {
    int sum = 0;
    for (const NumNode* c : w.board.NodeList) sum += c->IsActive ? c->Number : 0;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_LinearScan);

void BM_NeighborsOfOneCell(benchmark::State& state) {
  World w(false);
  const NodeIndex index = NodeIndex::SwitchIndex(kCells / 2 + 4);
  for (auto _ : state) {
    w.board.ClearNeighbors();
    benchmark::DoNotOptimize(&w.board.GetNeighbors(index));
  }
}
BENCHMARK(BM_NeighborsOfOneCell);

void BM_IsCanMergeWholeBoard(benchmark::State& state) {
  World w(true);
  if (w.board.IsCanMerge()) state.SkipWithError("the board has a pair");
  for (auto _ : state) benchmark::DoNotOptimize(w.board.IsCanMerge());
}
BENCHMARK(BM_IsCanMergeWholeBoard);

void BM_TipSearchWholeBoard(benchmark::State& state) {
  World w(true);
  for (auto _ : state) benchmark::DoNotOptimize(w.board.ShowTip());
}
BENCHMARK(BM_TipSearchWholeBoard);

// The cells of a pair on screen have views; a bare view keeps effects out.
class BareView final : public ICellView {
 public:
  void InitItem(NumNode* cell) override { _cell = cell; }
  void Uninit() override { _cell = nullptr; }
  NumNode* Cell() const override { return _cell; }
  void Refresh() override {}
  void ChangeNumWithAnim(int) override {}
  ViewPoint BoardPosition() const override { return {}; }

 private:
  NumNode* _cell = nullptr;
};

void BM_MergeAndUndo(benchmark::State& state) {
  World w(false);
  if (!w.board.ShowTip()) state.SkipWithError("no pair");
  NumNode* a = w.board.TipList[0];
  NumNode* b = w.board.TipList[1];
  BareView va, vb;
  va.InitItem(a);
  vb.InitItem(b);
  for (auto _ : state) {
    w.board.Merge(a, b);
    w.board.Undo();
  }
}
BENCHMARK(BM_MergeAndUndo);

// A merge that clears the top row, so the row goes (every later cell moves
// up a row and may change its score band), and its undo.
void BM_RowMergeAndUndo(benchmark::State& state) {
  std::vector<int> values = MakeBoard(42, true);
  const int top[9] = {3, -1, -2, -3, -4, -5, -6, -7, 7};
  for (int c = 0; c < 9; ++c) values[c] = top[c];
  MemorySettingsStore store;
  ManualClock clock;
  Context ctx{store, clock};
  Map_Classic board;
  board.Awake();
  MapCmdManager::Instance().CurMap = &board;
  board.Init(values, true);
  BareView va, vb;
  for (auto _ : state) {
    NumNode* a = board.NodeList[0];
    NumNode* b = board.NodeList[8];
    va.InitItem(a);
    vb.InitItem(b);
    board.Merge(a, b);
    board.Undo();
  }
  if (board.NodeList.size() != values.size()) state.SkipWithError("the undo did not restore the row");
}
BENCHMARK(BM_RowMergeAndUndo);

void BM_AddNumbersAndUndo(benchmark::State& state) {
  World w(false);
  for (auto _ : state) {
    w.board.SpawnNewNodes();
    w.board.Undo();
  }
}
BENCHMARK(BM_AddNumbersAndUndo);

void BM_WriteBoardText(benchmark::State& state) {
  World w(false);
  for (auto _ : state) w.board.SaveMap();
}
BENCHMARK(BM_WriteBoardText);

void BM_RestoreBoard(benchmark::State& state) {
  World w(false);
  w.board.SaveMap();
  for (auto _ : state) benchmark::DoNotOptimize(w.board.Init());
}
BENCHMARK(BM_RestoreBoard);

// The most undo a save keeps, on the full board: 200 steps (swaps of
// neighbours) on the stack. Writing its text goes with every save of a
// changed board; replaying it is what continuing such a game costs, once.
struct WorldWithHistory : World {
  WorldWithHistory() : World(false) {
    for (int i = 0; i < 200; ++i) board.SwapNodeNumber(board.NodeList[i % 400], board.NodeList[i % 400 + 9]);
    board.SaveMap();
    board.GetMapSaver().SaveUndoHistory(MapCmdManager::Instance().HistoryText(board));
  }
};

void BM_UndoHistoryText(benchmark::State& state) {
  WorldWithHistory w;
  for (auto _ : state) benchmark::DoNotOptimize(MapCmdManager::Instance().HistoryText(w.board));
  state.counters["bytes"] = static_cast<double>(w.board.GetMapSaver().UndoHistoryText().size());
}
BENCHMARK(BM_UndoHistoryText);

void BM_RestoreWithUndoHistory(benchmark::State& state) {
  WorldWithHistory w;
  for (auto _ : state) benchmark::DoNotOptimize(w.board.Init());
  if (MapCmdManager::Instance().StepCount() != 200) state.SkipWithError("the history did not replay");
}
BENCHMARK(BM_RestoreWithUndoHistory);

// Keeps each benchmark's time per iteration for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) ns[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  SummaryReporter() : ConsoleReporter(OO_Tabular) {}
  std::map<std::string, double> ns;
};

}  // namespace
}  // namespace tenfold

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tenfold::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.ns;
  if (t.count("BM_LinearScan") && t["BM_LinearScan"] > 0) {
    const double scan = t["BM_LinearScan"];
    std::printf("\nsummary (full classic board, %d cells):\n", tenfold::kCells);
    if (t.count("BM_IsCanMergeWholeBoard"))
      std::printf("  whole-board pair search / scan: %.1fx (target within 10x)\n",
                  t["BM_IsCanMergeWholeBoard"] / scan);
    if (t.count("BM_TipSearchWholeBoard"))
      std::printf("  whole-board tip search / scan:  %.1fx\n", t["BM_TipSearchWholeBoard"] / scan);
    if (t.count("BM_WriteBoardText"))
      std::printf("  board text / scan:              %.1fx (target within 10x)\n",
                  t["BM_WriteBoardText"] / scan);
    if (t.count("BM_MergeAndUndo"))
      std::printf("  merge + undo:                   %.2f us (target under 20 us)\n",
                  t["BM_MergeAndUndo"] / 1000.0);
  }
  benchmark::Shutdown();
  return 0;
}
