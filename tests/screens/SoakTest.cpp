// The soak: a bot plays random legal moves in every mode through the real
// managers and screens, headless, with tips, undos, adds, pauses, and leaving
// and continuing. After every move the board must obey its invariants and its
// saved text must describe exactly the board in play; on every continue the
// board read back from the save must be the board that was left.
//
// ./test runs a short soak; scripts/soak MOVES runs a long one and reports
// moves per second and the process's peak memory as it goes (a leak shows as
// growth). TENFOLD_SOAK_MOVES and TENFOLD_SOAK_SEED choose length and seed.
// The kill soak (processes killed and restarted over one data folder) is in
// KillSoakTest.cpp.
#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ScreensFixture.h"
#include "SoakBot.h"
#include "board/cmd/MapCmdManager.h"
#include "engine/core/Log.h"
#include "play/game/GameManager.h"

namespace tenfold::test {
namespace {

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class Soak : public ScreensFixture {
 protected:
  SoakBot bot{static_cast<uint32_t>(EnvInt("TENFOLD_SOAK_SEED", 20241224)), [this] { Frame(); }};
};

TEST_F(Soak, RandomLegalMovesInEveryModeKeepTheBoardWholeAndSaved) {
  const int moves = EnvInt("TENFOLD_SOAK_MOVES", 400);
  Log::ScopedCapture quiet;  // headless views, ended games: the boards say so
  bot.Start(EGameMode::Classic);
  const auto began = std::chrono::steady_clock::now();
  const long rssAtStart = PeakRssKb();
  for (int move = 1; move <= moves; ++move) {
    if (SoakBot::GameEnded()) {
      bot.StartRandomMode();
      ++bot.games;
    }
    bot.Move();
    Frame();
    bot.CheckInvariants(move);
    if (HasFatalFailure()) return;
    if (move % 1000 == 0 || move == moves) {
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      std::printf("soak: %d moves (%d pairs, %d continues, %d games started), %.0f moves/s, peak memory %ld KB"
                  " (at start %ld KB)\n",
                  move, bot.merges, bot.continues, bot.games, move / seconds, PeakRssKb(), rssAtStart);
      std::fflush(stdout);
    }
    quiet.lines.clear();
  }
  EXPECT_GT(bot.merges, moves / 4) << "the bot found too few pairs to test anything";
}

// One game kept going (no leaving, no new games) to see what a long game
// costs: the heap in use and the undo stack, printed as it goes.
// TENFOLD_SOAK_LONG_MODE picks the mode by number (default 2, survival).
TEST_F(Soak, OneLongGameReportsItsMemory) {
  const int moves = EnvInt("TENFOLD_SOAK_LONG_MOVES", 300);
  Log::ScopedCapture quiet;
  bot.Start(static_cast<EGameMode>(EnvInt("TENFOLD_SOAK_LONG_MODE", 2) % 4));
  const size_t heapAtStart = mallinfo2().uordblks;
  int made = 0;
  for (int move = 1; move <= moves && !SoakBot::GameEnded(); ++move) {
    if (bot.MergeRandomPair()) {
      ++made;
    } else {
      GameManager::Instance().UserAct_AddNewNodes();
    }
    Frame();
    bot.CheckInvariants(move);
    if (HasFatalFailure()) return;
    quiet.lines.clear();
    if (move % 1000 == 0 || move == moves) {
      const size_t heap = mallinfo2().uordblks;
      std::printf("long game: %d actions (%d pairs), undo stack %d, heap +%zu KB (%.0f bytes per action)\n",
                  move, made, MapCmdManager::Instance().Count(), (heap - heapAtStart) / 1024,
                  double(heap - heapAtStart) / move);
      std::fflush(stdout);
    }
  }
  EXPECT_GT(made, 0);
}

}  // namespace
}  // namespace tenfold::test
