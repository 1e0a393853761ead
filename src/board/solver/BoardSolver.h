#pragma once
// BoardSolver: searches for a way to clear an endless board (EndlessState,
// classic or easy rules), adding numbers at most maxAdds times.
//
// The search is a depth-first walk, repeated with a growing number of
// allowed adds (0, 1, ... maxAdds), so a way with fewer adds is found first;
// within one walk pairs come before an add. What makes it settle boards:
//  - a table of facts (SolverTable, bounded in entries): a position searched
//    to the end without a clearing cannot clear within the adds it had left,
//    whatever path leads to it again, in this walk or a later one. Its key
//    leaves out the digits of cleared cells, which play never reads again.
//  - independent pairs are searched in one order: two pairs of four distinct
//    cells, both open at a position, give the same board in either order
//    (clearing cells never parts two neighbours, and a removed row moves
//    everything after it by whole rows). So after pair x, a pair that was
//    open before x and tried before x there is not tried again.
//  - pairs that remove a row come first: the board they leave is shorter.
//  - without adds left every live digit needs a partner: the fives must be
//    even in number, and so must each of the pairs of partners 1+9, 2+8,
//    3+7, 4+6 taken together (a pair takes two of one such group; only an
//    add, which doubles every count, mends an odd one). Not used under the
//    easy rules, whose sums change digits.
// SolverIdeas switches each of these off, for the benchmark's figures.
//
// SolverGoal::Shortest looks for the way of fewest steps (an add is one)
// instead: every walk goes on after a way is found, cutting every path that
// cannot beat it (the pairs its live digits still need, one more step and
// one more pair for each group left odd), and when the search ends within
// its budget no shorter way exists within maxAdds adds.
//
// A budget of visited positions and of time makes the search give up with
// "unknown" instead of running on. SolverSearch is resumable: Step(n) visits
// at most n more positions and keeps its place, so a caller without threads
// spreads one search over many frames; the time budget counts only the time
// spent inside Step. SolveBoard runs one search to its end; both visit the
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

enum class SolverGoal {
  FewestAdds,  // a way with as few adds as the walks find
  Shortest,    // the way of fewest steps
};

struct SolverIdeas {
  bool table = true;
  bool commute = true;
  bool rowsFirst = true;
  bool parity = true;
};

struct SolverOptions {
  SolverGoal goal = SolverGoal::FewestAdds;
  SolverIdeas ideas;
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
  // Shortest: the search ended, so no way within maxAdds adds is shorter.
  bool shortest = false;
  std::size_t facts = 0;  // facts the table held at the end
};

SolverResult SolveBoard(const EndlessState& board, int maxAdds, const SolverBudget& budget = {},
                        const SolverOptions& options = {});

class SolverSearch {
 public:
  SolverSearch(EndlessState board, int maxAdds, const SolverBudget& budget, const SolverOptions& options = {});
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

  Entered Enter();
  void ListMoves(Frame& f);
  int StepsStillNeeded() const;
  bool OutOfBudget();
  void StartWalk();
  void EndWalk();
  void Leave();
  void Found();
  void Finish(SolverVerdict verdict);

  EndlessState _root;
  EndlessState _board;  // the position on top of the walk's path
  int _maxAdds;
  SolverBudget _budget;
  SolverOptions _options;
  int _limit = 0;         // adds allowed in the current walk
  bool _walking = false;  // a walk is under way (its root entered)
  bool _exhausted = false;
  bool _done = false;
  int64_t _nodes = 0;
  int64_t _sliceEnd = 0;
  int _bestSteps = 0;  // Shortest: the way in hand's steps (0: none yet)
  std::chrono::steady_clock::duration _spent{};  // in earlier Steps
  std::chrono::steady_clock::time_point _stepStart;
  std::vector<Frame> _stack;  // frames kept, with their buffers, for reuse
  std::size_t _depth = 0;     // frames in use
  std::vector<EndlessMove> _path;
  std::unique_ptr<class SolverTable> _table;
  SolverResult _result;
};

}  // namespace tenfold
