// Survival board and board-text costs: writing a full survival board, a merge with
// its column fall and its undo, add numbers and its undo, and the board text of the
// largest endless board (written every frame after a change).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/cmd/MapCmdManager.h"
#include "board/records/MapSaver.h"
#include "board/rules/BoardText.h"
#include "board/Map_Survival.h"
#include "board/NumNode.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MemorySettingsStore.h"
#include "foundation/Context.h"

namespace {

using namespace tenfold;

struct World {
  MemorySettingsStore store;
  ManualClock clock;
  Context ctx{store, clock};
  Map_Survival board;

  // `pair`: the two bottom cells of column 4 make a pair (their digits add up to 10).
  explicit World(int rows, bool pair = false) {
    // Headless cells have no views; keep their per-merge notice out of the numbers.
    Log::SetFilter(LogLevel::Error);
    Log::SetSink([](LogLevel, std::string_view) {});
    board.Awake();
    MapCmdManager::Instance().CurMap = &board;
    std::vector<int> values(static_cast<std::size_t>(rows) * 9);
    for (std::size_t p = 0; p < values.size(); ++p) values[p] = static_cast<int>((p * 7 + p / 9) % 9) + 1;
    if (pair) values[9 + 4] = 10 - values[4];
    board.Init(values, true);
  }
  ~World() { Log::SetSink(nullptr); }
};

void BM_SurvivalSaveFullBoard(benchmark::State& state) {
  World w(12);
  for (auto _ : state) {
    w.board.OnMapChange();
    w.board.Update();
    benchmark::DoNotOptimize(w.board.GetMapSaver().CurNodeListText().data());
  }
}
BENCHMARK(BM_SurvivalSaveFullBoard);

void BM_SurvivalMergeFallAndUndo(benchmark::State& state) {
  // Two cells at the bottom of column 4: the ten above fall two rows.
  World w(12, true);
  NumNode* a = w.board.NodeAt(0, 4);
  NumNode* b = w.board.NodeAt(1, 4);
  const std::size_t cells = w.board.NodeList.size();
  w.board.Merge(a, b);
  if (w.board.NodeList.size() != cells - 2) state.SkipWithError("the pair was not merged");
  w.board.Undo();
  for (auto _ : state) {
    w.board.Merge(a, b);
    w.board.Undo();
  }
  if (w.board.NodeList.size() != cells) state.SkipWithError("the undo did not bring the pair back");
}
BENCHMARK(BM_SurvivalMergeFallAndUndo);

void BM_SurvivalAddNumbersAndUndo(benchmark::State& state) {
  World w(6);  // 54 cells: the add doubles the board to 108
  for (auto _ : state) {
    w.board.SpawnNewNodes();
    w.board.Undo();
  }
}
BENCHMARK(BM_SurvivalAddNumbersAndUndo);

void BM_SaveLargestEndlessBoardText(benchmark::State& state) {
  MemorySettingsStore store;
  ManualClock clock;
  Context ctx{store, clock};
  MapSaver saver(EGameMode::Classic);
  std::vector<int8_t> values;
  for (int p = 0; p < 1620; ++p) values.push_back(static_cast<int8_t>((p % 3 != 0 ? 1 : -1) * (p % 9 + 1)));
  for (auto _ : state) {
    // Alternate one cell so every write really changes the text.
    values[800] = static_cast<int8_t>(-values[800]);
    saver.SaveBoardText(BoardText(values));
    benchmark::DoNotOptimize(saver.CurNodeListText().data());
  }
}
BENCHMARK(BM_SaveLargestEndlessBoardText);

}  // namespace

BENCHMARK_MAIN();
