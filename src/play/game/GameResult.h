#pragma once
// How a game ended, as the end card tells it: the level bookkeeping fills it
// in at the win or the loss, before the records take the game in, so "new
// best" compares with the bests the game had to beat.
#include "board/rules/GameWords.h"

namespace tenfold {

struct GameResult {
  EGameMode mode = EGameMode::Classic;
  // The daily deal is played on a board of its own in the classic rules.
  bool daily = false;
  bool won = false;
  int seconds = 0;
  int score = 0;
  // Higher than the mode's best score before this game (the first scoring
  // game of a mode sets one).
  bool newBestScore = false;
  // A win faster than the mode's best time (the first win sets one).
  bool newBestTime = false;
  // A daily deal played again after its day was cleared: it scored nothing.
  bool practice = false;
  // The player's moves (pairs, adds, bombs, swaps; undone ones taken back).
  int moves = 0;
};

}  // namespace tenfold
