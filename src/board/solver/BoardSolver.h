#pragma once
// BoardSolver: searches for a way to clear an endless board (EndlessState,
// classic or easy rules), adding numbers at most maxAdds times.
//
// The way a board is looked at: under the classic rules two digits pair
// exactly when they are of one class ({1,9} {2,8} {3,7} {4,6} {5}), so the
// live digits read as a word, and pairs of reading-order neighbours only
// take equal neighbouring letters out of it. Whatever their order, those
// leave the same core (ReadingOrderFinish): an empty core clears with them
// alone, a core of one digit with one add more. Only column pairs cut the
// core, and an add doubles it.
//
// A search (SolverGoal::FewestAdds) runs in stages:
//  1. a depth-first walk without adds, for at most a sixteenth of the
//     positions: most boards that can clear without an add do so here, and
//     most that cannot are proven so at once (the partner count below);
//  2. a beam (SolverBeam) with all maxAdds adds, for up to fifteen sixteenths
//     of the positions: the positions of each layer of moves whose column
//     pairs promise the shortest cores go on, 30 of them, then 150, 700 and
//     more while the budget lasts. It finds the ways a depth-first walk
//     cannot reach on boards of dozens of live digits with adds to make; a
//     beam that never had to drop a position proves there is no way;
//  3. depth-first walks with 0 (again, when stage 1 was cut short), 1, ...
//     maxAdds adds, with what is left. After a way from the beam, only
//     walks with fewer adds than it takes, for a quarter of the budget at
//     most: a way with fewer adds, if found, replaces it.
// What makes the walks settle boards:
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
//  - a position whose core the reading-order pairs (and an add left) finish
//    ends the walk there with those moves.
// SolverIdeas switches each of these off, for the benchmark's figures.
//
// Memory: the table at most 32 MiB (SolverTable), the beam at most 16 MiB
// of links and two layers of at most 2048 boards (a board of the row
// limit's 1620 cells is 1.6 KiB: 6.5 MiB), whatever the board.
//
// SolverGoal::Shortest looks for the way of fewest steps (an add is one)
// instead: the beam first, for a quarter of the budget at most, for a way
// whose steps bound the walks from the start; then every walk goes on after a way is found, cutting every path that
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
  bool finish = true;  // reading-order pairs end a walk
  bool beam = true;    // stage 2 (FewestAdds)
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
  void StartBeam();
  void StepBeam();
  void EndBeamStage();
  void AbandonWalk();

  EndlessState _root;
  EndlessState _board;  // the position on top of the walk's path
  int _maxAdds;
  int _lastLimit;  // the last walk's adds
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
  std::vector<EndlessMove> _finish;  // reading-order pairs that end the way on top
  std::vector<int> _scratch;
  // FewestAdds with the beam: the walk without adds, then the beam, then
  // the walks with adds (the no-adds walk again if it was cut short).
  enum class Stage : uint8_t { FirstWalk, Beam, Walks };
  Stage _stage = Stage::Walks;
  int64_t _stageEnd = 0;  // positions at which the stage gives way
  bool _firstWalkDone = false;
  bool _refining = false;  // walks after the beam's way, for one with fewer adds
  int _beamRound = 0;
  std::unique_ptr<class SolverBeam> _beam;
  std::unique_ptr<class SolverTable> _table;
  SolverResult _result;
};

}  // namespace tenfold
