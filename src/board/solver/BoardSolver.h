#pragma once
// BoardSolver: searches for a sequence of moves that clears an endless board
// (EndlessState, classic or easy rules), adding numbers at most maxAdds times.
//
// The search is a depth-first walk, repeated with a growing number of
// allowed adds (0, 1, ... maxAdds), so a solution with fewer adds is found
// first; within one walk pairs come before an add. Positions are remembered
// by the board's canonical key and the adds already used: a position met
// again with as many adds used or more is not searched twice. Two bounds
// prune without losing a solution:
//  - without adds left, every live digit must find its partner among the
//    live digits: the fives must be even in number, and so must each of the
//    pairs of partners 1+9, 2+8, 3+7, 4+6 taken together (a clearing pairs
//    them off two at a time; only an add, which doubles every count, can mend
//    an odd count). The easy rules' partial sums change digits, so there the
//    bound is not used.
//  - no pair and no add left: a dead end.
// A budget of visited positions and of time makes the search give up with
// "unknown" instead of running on.
//
// SolverSearch is the same search in resumable form: Step(n) visits at most n
// more positions and returns, keeping its place, so a caller without threads
// can spread one search over many frames, and a thread can look for a
// cancellation between slices. The time budget counts only the time spent
// inside Step. SolveBoard runs one SolverSearch to its end; both visit the
// same positions in the same order, whatever the slices.
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/rules/EndlessState.h"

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
  std::vector<EndlessMove> moves;  // when Cleared: in order, positions as they are at each move
  int adds = 0;                    // adds in moves
  int64_t nodes = 0;               // positions visited
  double seconds = 0;
};

SolverResult SolveBoard(const EndlessState& board, int maxAdds, const SolverBudget& budget = {});

class SolverSearch {
 public:
  SolverSearch(EndlessState board, int maxAdds, const SolverBudget& budget);
  ~SolverSearch();
  SolverSearch(const SolverSearch&) = delete;
  SolverSearch& operator=(const SolverSearch&) = delete;

  // Visits at most `nodes` more positions (fewer when the search ends);
  // true once it has ended.
  bool Step(int64_t nodes);
  bool Done() const { return _done; }
  // The verdict so far; final once Done.
  const SolverResult& Result() const { return _result; }

 private:
  struct Frame;
  enum class Entered { Solved, Dead, Pushed };

  Entered Enter(const EndlessState& board, int addsUsed);
  bool OutOfBudget();
  void StartWalk();
  void Finish(SolverVerdict verdict);

  EndlessState _root;
  int _maxAdds;
  SolverBudget _budget;
  int _limit = 0;         // adds allowed in the current walk
  bool _walking = false;  // a walk is under way (its root entered)
  bool _exhausted = false;
  bool _done = false;
  int64_t _nodes = 0;
  int64_t _sliceEnd = 0;
  std::chrono::steady_clock::duration _spent{};  // in earlier Steps
  std::chrono::steady_clock::time_point _stepStart;
  std::vector<Frame> _stack;  // frames kept, with their buffers, for reuse
  std::size_t _depth = 0;     // frames in use
  std::vector<EndlessMove> _path;
  struct Seen;
  std::unique_ptr<Seen> _seen;
  SolverResult _result;
};

}  // namespace tenfold
