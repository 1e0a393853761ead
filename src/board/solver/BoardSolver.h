#pragma once
// BoardSolver: searches for a sequence of moves that clears an endless board
// (classic or easy rules), adding numbers at most maxAdds times.
//
// The search is a depth-first walk, repeated with a growing number of
// allowed adds (0, 1, ... maxAdds), so a solution with fewer adds is found
// first; within one walk pairs come before an add. Positions are remembered
// by their board text and the adds already used (as a 128-bit hash of the
// text): a position met again with as many adds used or more is not searched
// twice. Two bounds prune without losing a solution:
//  - without adds left, every live digit must find its partner among the
//    live digits: the fives must be even in number, and so must each of the
//    pairs of partners 1+9, 2+8, 3+7, 4+6 taken together (a clearing pairs
//    them off two at a time; only an add, which doubles every count, can mend
//    an odd count). The easy rules' partial sums change digits, so there the
//    bound is not used.
//  - no pair and no add left: a dead end.
// A budget of visited positions and of time makes the search give up with
// "unknown" instead of running on.
#include <chrono>
#include <cstdint>
#include <vector>

#include "board/solver/SolverBoard.h"

namespace tenfold {

struct SolverBudget {
  int64_t maxNodes = 2'000'000;
  std::chrono::milliseconds maxTime{2000};
};

enum class SolverVerdict {
  Cleared,    // moves clear the board
  NotWithin,  // proven: no clearing within maxAdds adds
  Unknown,    // the budget ran out first
};

struct SolverResult {
  SolverVerdict verdict = SolverVerdict::Unknown;
  std::vector<SolverMove> moves;  // when Cleared: in order, positions as they are at each move
  int adds = 0;                   // adds in moves
  int64_t nodes = 0;              // positions visited
  double seconds = 0;
};

SolverResult SolveBoard(const SolverBoard& board, int maxAdds, const SolverBudget& budget = {});

}  // namespace tenfold
