#pragma once
// The soak's player: random legal moves in every mode and the daily deal
// through the real managers (pairs, undos, adds, tips, pauses, leaving and
// continuing, giving up a game for another), and the checks made after each
// move: positions follow the list, and the saved text is exactly the board
// in play.
//
// It drives whatever game the caller has built (the screen fixture on a
// memory store, or the kill soak's player on a file store) and steps frames
// through the caller's function, so a caller can add its own per-frame work.
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "board/rules/GameWords.h"

namespace tenfold {
class MapBase;
}

namespace tenfold::test {

class SoakBot {
 public:
  static constexpr EGameMode kAllModes[] = {EGameMode::Classic, EGameMode::Easy, EGameMode::Dynamic,
                                            EGameMode::Survival};
  // The saved games: the four modes' and the daily deal's (classic rules on
  // a board of its own), by the name their keys begin with.
  struct Game {
    const char* name;
    EGameMode mode;
    bool daily;
  };
  static constexpr int kGameCount = 5;
  static constexpr Game kAllGames[kGameCount] = {{"Classic", EGameMode::Classic, false},
                                                 {"Easy", EGameMode::Easy, false},
                                                 {"Dynamic", EGameMode::Dynamic, false},
                                                 {"Survival", EGameMode::Survival, false},
                                                 {"Daily", EGameMode::Classic, true}};

  SoakBot(uint32_t seed, std::function<void()> frame) : _frame(std::move(frame)), rng(seed) {}

  static MapBase& Board();
  // The board as its save text, from the cells in play.
  static std::string SavedForm(const MapBase& board);
  static bool GameEnded();

  // Chooses the game (continuing its saved one, or dealing a new one: the
  // daily deal deals today's) and starts playing.
  void Start(EGameMode mode);
  void StartGame(int game);
  void StartRandomMode() { StartGame(std::uniform_int_distribution<int>(0, kGameCount - 1)(rng)); }
  // Chooses the game and tells whether it needs a new opening (false: its
  // saved game was restored), as LevelManager::SetMode does.
  static bool Choose(int game);
  // Deals the chosen game's new opening.
  static void Deal(int game);
  // One random action; gtest failures report a board not restored on continue.
  void Move();
  // After the frame: fails the test (fatally) when the board breaks a rule.
  void CheckInvariants(int move);
  // A random pair the board accepts, or false when none was found quickly.
  bool MergeRandomPair();

  int merges = 0;
  int continues = 0;
  int games = 0;

 private:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) _frame();
  }
  void LeaveAndContinue();

  std::function<void()> _frame;
  int _fruitless = 0;
  int _game = 0;  // the kAllGames entry being played

 public:
  std::mt19937 rng;
};

}  // namespace tenfold::test
