// The soak: a bot plays random legal moves in every mode through the real
// managers and screens, headless, with tips, undos, adds, pauses, and leaving
// and continuing. After every move the board must obey its invariants and its
// saved text must describe exactly the board in play; on every continue the
// board read back from the save must be the board that was left.
//
// ./test runs a short soak; scripts/soak MOVES runs a long one and reports
// moves per second and the process's peak memory as it goes (a leak shows as
// growth). TENFOLD_SOAK_MOVES and TENFOLD_SOAK_SEED choose length and seed.
#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "ScreensFixture.h"
#include "board/BoardGeometry.h"
#include "board/MapBase.h"
#include "board/NumNode.h"
#include "board/cmd/MapCmdManager.h"
#include "board/records/MapSaver.h"
#include "engine/core/Log.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"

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

// The board as its save text, from the cells in play.
std::string SavedForm(const MapBase& board) {
  std::vector<int> values;
  for (const NumNode* cell : board.NodeList) {
    const int position = cell->Index.x * Const::CountPerLine + cell->Index.y;
    if (position < 0) continue;
    if (static_cast<int>(values.size()) <= position) values.resize(static_cast<size_t>(position) + 1, 0);
    values[static_cast<size_t>(position)] = cell->IsActive ? cell->Number : -cell->Number;
  }
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
  return text;
}

class Soak : public ScreensFixture {
 protected:
  MapBase& Board() { return *LevelManager::Instance().CurMap; }

  void Start(EGameMode mode) {
    LevelManager& level = LevelManager::Instance();
    if (level.SetMode(mode)) level.ResetCurMapRandom();
    GameManager::Instance().StartGame();
    Frame();
  }

  // A random pair the board accepts, or false when none was found quickly.
  bool MergeRandomPair() {
    auto& cells = Board().NodeList;
    if (cells.size() < 2) return false;
    std::uniform_int_distribution<size_t> pick(0, cells.size() - 1);
    for (int tries = 0; tries < 40; ++tries) {
      const size_t i = pick(rng);
      if (!cells[i]->IsActive) continue;
      for (size_t j = i + 1; j < cells.size() && j < i + 40; ++j) {
        if (cells[j]->IsActive && Board().Judge(cells[i], cells[j])) {
          Board().Merge(cells[i], cells[j]);
          ++merges;
          return true;
        }
      }
    }
    return false;
  }

  void Move() {
    GameManager& game = GameManager::Instance();
    const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
    if (roll < 70) {
      if (MergeRandomPair()) {
        fruitless = 0;
      } else if (++fruitless > 8) {
        // No pair in reach and the adds did not bring one: a player would
        // give up this game and start another.
        fruitless = 0;
        game.BackToMenu();
        Frame();
        LevelManager::Instance().SetMode(kAllModes[std::uniform_int_distribution<int>(0, 3)(rng)]);
        LevelManager::Instance().ResetCurMapRandom();
        game.StartGame();
        ++games;
      } else {
        game.UserAct_AddNewNodes();
      }
    } else if (roll < 80) {
      game.UserAct_Undo();
    } else if (roll < 86) {
      game.UserAct_AddNewNodes();
    } else if (roll < 90) {
      game.UserAct_Tip();
    } else if (roll < 93) {
      game.PauseGame(true);
      Frames(2);
      game.PauseGame(false);
    } else {
      LeaveAndContinue();
    }
  }

  // Leaves the game (the board is kept in the store) and chooses its mode
  // again, or another mode now and then: the board read back must be the one left.
  void LeaveAndContinue() {
    const EGameMode mode = LevelManager::Instance().GameMode;
    Frame();
    const std::string left = SavedForm(Board());
    GameManager::Instance().BackToMenu();
    Frame();
    if (std::uniform_int_distribution<int>(0, 2)(rng) == 0) {
      static const EGameMode kModes[] = {EGameMode::Classic, EGameMode::Easy, EGameMode::Dynamic,
                                         EGameMode::Survival};
      const EGameMode other = kModes[std::uniform_int_distribution<int>(0, 3)(rng)];
      if (other != mode) {
        Start(other);
        return;
      }
    }
    Start(mode);
    ++continues;
    if (!left.empty() && !GameEnded()) {
      ASSERT_EQ(SavedForm(Board()), left) << "continuing " << ToString(mode) << " did not restore the board left";
    }
  }

  bool GameEnded() const { return !GameManager::Instance().IsGameStart(); }

  // After the frame: positions follow the list, no row without a live cell
  // stays, and the saved text is the board in play.
  void CheckInvariants(int move) {
    const MapBase& board = Board();
    const bool survival = LevelManager::Instance().GameMode == EGameMode::Survival;
    if (!survival) {
      for (size_t p = 0; p < board.NodeList.size(); ++p) {
        const NumNode* cell = board.NodeList[p];
        ASSERT_EQ(cell->Index.x * Const::CountPerLine + cell->Index.y, static_cast<int>(p)) << "move " << move;
      }
    }
    const std::string saved = board.GetMapSaver().CurNodeListText();
    if (!GameEnded()) {
      ASSERT_EQ(saved, SavedForm(board)) << "move " << move << " in " << ToString(LevelManager::Instance().GameMode);
    }
  }

  static constexpr EGameMode kAllModes[] = {EGameMode::Classic, EGameMode::Easy, EGameMode::Dynamic,
                                            EGameMode::Survival};
  int fruitless = 0;
  int merges = 0;
  int continues = 0;
  int games = 0;
  std::mt19937 rng{static_cast<uint32_t>(EnvInt("TENFOLD_SOAK_SEED", 20241224))};
};

TEST_F(Soak, RandomLegalMovesInEveryModeKeepTheBoardWholeAndSaved) {
  const int moves = EnvInt("TENFOLD_SOAK_MOVES", 400);
  Log::ScopedCapture quiet;  // headless views, ended games: the boards say so
  static const EGameMode kModes[] = {EGameMode::Classic, EGameMode::Easy, EGameMode::Dynamic, EGameMode::Survival};
  Start(kModes[0]);
  const auto began = std::chrono::steady_clock::now();
  const long rssAtStart = PeakRssKb();
  for (int move = 1; move <= moves; ++move) {
    if (GameEnded()) {
      Start(kModes[std::uniform_int_distribution<int>(0, 3)(rng)]);
      ++games;
    }
    Move();
    Frame();
    CheckInvariants(move);
    if (HasFatalFailure()) return;
    if (move % 1000 == 0 || move == moves) {
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      std::printf("soak: %d moves (%d pairs, %d continues, %d games started), %.0f moves/s, peak memory %ld KB"
                  " (at start %ld KB)\n",
                  move, merges, continues, games, move / seconds, PeakRssKb(), rssAtStart);
      std::fflush(stdout);
    }
    quiet.lines.clear();
  }
  EXPECT_GT(merges, moves / 4) << "the bot found too few pairs to test anything";
}

// One game kept going (no leaving, no new games) to see what a long game
// costs: the heap in use and the undo stack, printed as it goes.
// TENFOLD_SOAK_LONG_MODE picks the mode by number (default 2, survival).
TEST_F(Soak, OneLongGameReportsItsMemory) {
  const int moves = EnvInt("TENFOLD_SOAK_LONG_MOVES", 300);
  Log::ScopedCapture quiet;
  Start(static_cast<EGameMode>(EnvInt("TENFOLD_SOAK_LONG_MODE", 2) % 4));
  const size_t heapAtStart = mallinfo2().uordblks;
  int made = 0;
  for (int move = 1; move <= moves && !GameEnded(); ++move) {
    if (MergeRandomPair()) {
      ++made;
    } else {
      GameManager::Instance().UserAct_AddNewNodes();
    }
    Frame();
    CheckInvariants(move);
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
