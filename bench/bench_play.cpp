// Whole games, as a player plays them: the first pair the tip finds, add
// numbers when there is none, an undo every tenth move, and the frame's save
// (the board's text and, where the game keeps one, its undo history) after
// every move, until the board is cleared or full. The classic game is long
// enough that the undo stack fills up and lets old steps go; the survival game
// (a board of 54 cells) ends sooner. Counter: moves per second over the games.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>

#include "board/Map_Classic.h"
#include "board/Map_Survival.h"
#include "board/NumNode.h"
#include "board/cmd/MapCmdManager.h"
#include "board/deal/DealGenerator.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MemorySettingsStore.h"
#include "foundation/Context.h"

namespace tenfold {
namespace {

constexpr int kMoves = 1500;

template <typename Board>
int PlayGame(Board& board) {
  int moves = 0;
  for (; moves < kMoves && !board.NodeList.empty(); ++moves) {
    if (moves % 10 == 9) {
      board.Undo();
    } else if (board.ShowTip() && board.TipList.size() == 2) {
      board.Merge(board.TipList[0], board.TipList[1]);
    } else if (!board.IsFull() && board.NodeList.size() < 600) {
      board.SpawnNewNodes();
    } else {
      break;
    }
    board.Update();
  }
  return moves;
}

template <typename Board>
void PlayGames(benchmark::State& state, bool survival) {
  // Headless cells have no views; keep what the boards say of it out of the numbers.
  Log::SetFilter(LogLevel::Error);
  Log::SetSink([](LogLevel, std::string_view) {});
  int64_t moves = 0;
  uint32_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    {
      MemorySettingsStore store;
      ManualClock clock;
      Context ctx{store, clock};
      Board board;
      board.Awake();
      MapCmdManager::Instance().CurMap = &board;
      auto values = DealGenerator::Classic(seed++ % 8 + 1);
      if (survival) values.resize(54);
      board.Init(values, true);
      state.ResumeTiming();
      moves += PlayGame(board);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  Log::SetSink(nullptr);
  state.counters["moves_per_s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
  state.counters["moves_a_game"] = static_cast<double>(moves) / static_cast<double>(state.iterations());
}

void BM_PlayClassicGame(benchmark::State& state) {
  PlayGames<Map_Classic>(state, false);
}
BENCHMARK(BM_PlayClassicGame)->Unit(benchmark::kMillisecond);

void BM_PlaySurvivalGame(benchmark::State& state) {
  PlayGames<Map_Survival>(state, true);
}
BENCHMARK(BM_PlaySurvivalGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tenfold

BENCHMARK_MAIN();
