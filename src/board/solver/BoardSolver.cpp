#include "board/solver/BoardSolver.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "board/solver/ReadingOrderFinish.h"
#include "board/solver/SolverBeam.h"
#include "board/solver/SolverTable.h"

namespace tenfold {

namespace {

constexpr int kRow = EndlessState::kRowLength;

// The walk without adds may take a sixteenth of the positions before the
// beam; the beam all but a sixteenth of them, widening round by round.
constexpr int64_t kFirstWalkShare = 16;
constexpr int kBeamWidths[] = {30, 150, 700};
constexpr int kMaxBeamWidth = 2048;

// Live digits of the groups whose count is odd (5; 1+9; 2+8; 3+7; 4+6): each
// keeps one digit that no pair can take until an add doubles the counts.
int OddGroups(const EndlessState& board) {
  int c[10];
  board.DigitCounts(c);
  return c[5] % 2 + (c[1] + c[9]) % 2 + (c[2] + c[8]) % 2 + (c[3] + c[7]) % 2 + (c[4] + c[6]) % 2;
}

uint32_t CodeOf(const EndlessMove& m) {
  return static_cast<uint32_t>(m.first) << 16 | static_cast<uint32_t>(m.second);
}

// A position on the changed board, as it was before the change: the rows the
// change removed are put back, the last one first.
int BeforeChange(int p, const EndlessChange& change) {
  for (int r = change.rowCount - 1; r >= 0; --r)
    if (p >= change.rows[static_cast<std::size_t>(r)].start) p += change.rows[static_cast<std::size_t>(r)].count;
  return p;
}

// Shortest: what the table keeps of a position, the steps and the adds used
// on reaching it (a later visit with no fewer of both cannot do better).
int Visit(int depth, int addsUsed) {
  return std::min(depth, 8000) << 3 | addsUsed;
}

}  // namespace

// One position on the walk's path: its moves and the next to try, and the
// change that led to it from the position below (taken back on leaving).
struct SolverSearch::Frame {
  std::vector<EndlessMove> moves;
  // The pairs tried here, by their cells, with their place in `moves`: a
  // pair tried before another need not be tried again after it.
  std::vector<std::pair<uint32_t, uint32_t>> tried;
  std::size_t next = 0;
  int addsUsed = 0;
  BoardKey key;
  EndlessChange via;
  bool viaPair = false;
};

SolverSearch::SolverSearch(EndlessState board, int maxAdds, const SolverBudget& budget, const SolverOptions& options)
    : _root(std::move(board)), _maxAdds(maxAdds), _lastLimit(maxAdds), _budget(budget), _options(options) {
  if (_maxAdds < 0) _done = true;  // no walk at all: nothing is known
  if (_done || !_options.ideas.beam) return;
  if (_options.goal == SolverGoal::FewestAdds && _maxAdds > 0) {
    _stage = Stage::FirstWalk;
    _stageEnd = _budget.maxNodes / kFirstWalkShare;
  } else if (_options.goal == SolverGoal::Shortest) {
    // The beam's way, however long, bounds the walks from the start.
    StartBeam();
  }
}

SolverSearch::~SolverSearch() = default;

bool SolverSearch::OutOfBudget() {
  if (_exhausted) return true;
  if (_nodes >= _budget.maxNodes ||
      ((_nodes & 1023) == 0 && _spent + (std::chrono::steady_clock::now() - _stepStart) > _budget.maxTime))
    _exhausted = true;
  return _exhausted;
}

// The fewest steps that can still clear the board from here: a pair a two
// live digits, and while a group is odd an add and a pair more for it.
int SolverSearch::StepsStillNeeded() const {
  const int live = _board.LiveCount();
  if (_board.Rules().pairs == PairRule::Easy) return (live + 1) / 2;  // a sum takes one digit away
  const int odd = OddGroups(_board);
  return odd == 0 ? live / 2 : (live + odd) / 2 + 1;
}

void SolverSearch::ListMoves(Frame& f) {
  _board.LegalPairs(f.moves);
  // A pair tried before x below, and open there, leads after x where x after it leads.
  if (_options.ideas.commute && f.viaPair && _depth >= 2) {
    const Frame& below = _stack[_depth - 2];
    const std::size_t xAt = below.next - 1;
    std::erase_if(f.moves, [&](const EndlessMove& m) {
      const uint32_t code = CodeOf({false, BeforeChange(m.first, f.via), BeforeChange(m.second, f.via)});
      auto it = std::lower_bound(below.tried.begin(), below.tried.end(), std::make_pair(code, uint32_t{0}));
      return it != below.tried.end() && it->first == code && it->second < xAt;
    });
  }
  if (_options.ideas.rowsFirst && f.moves.size() > 1) {
    int rowLive[256] = {};
    const int rows = std::min(_board.RowCount(), 256);
    for (int p = 0; p < rows * kRow && p < _board.CellCount(); ++p) rowLive[p / kRow] += _board.IsLive(p) ? 1 : 0;
    auto removesRow = [&](const EndlessMove& m) {
      const int ra = m.first / kRow, rb = m.second / kRow;
      if (ra >= rows || rb >= rows) return false;
      return ra == rb ? rowLive[ra] == 2 : rowLive[ra] == 1 || rowLive[rb] == 1;
    };
    std::stable_partition(f.moves.begin(), f.moves.end(), removesRow);
  }
  f.tried.clear();
  if (_options.ideas.commute) {
    for (std::size_t i = 0; i < f.moves.size(); ++i) f.tried.emplace_back(CodeOf(f.moves[i]), static_cast<uint32_t>(i));
    std::sort(f.tried.begin(), f.tried.end());
  }
  if (f.addsUsed < _limit && _board.CanAdd()) f.moves.push_back({true});
  f.next = 0;
}

// The position on top (its frame pushed) is visited: solved, dead, or open
// with its moves listed.
SolverSearch::Entered SolverSearch::Enter() {
  _finish.clear();
  if (_board.Cleared()) return Entered::Solved;
  if (OutOfBudget()) return Entered::Dead;
  ++_nodes;
  Frame& f = _stack[_depth - 1];
  const int addsLeft = _limit - f.addsUsed;
  const bool classic = _board.Rules().pairs == PairRule::Classic;
  if (_options.ideas.parity && addsLeft == 0 && classic && OddGroups(_board) > 0) return Entered::Dead;
  f.key = _board.PlayKey();
  if (_options.goal == SolverGoal::Shortest) {
    const int depth = static_cast<int>(_path.size());
    if (_bestSteps > 0 && depth + StepsStillNeeded() >= _bestSteps) return Entered::Dead;
    if (_options.ideas.table) {
      const int seen = _table->Find(f.key);
      if (seen != SolverTable::kNone && (seen >> 3) <= depth && (seen & 7) <= f.addsUsed) return Entered::Dead;
      _table->Store(f.key, Visit(depth, f.addsUsed));
    }
  } else if (_options.ideas.table) {
    const int failsWithin = _table->Find(f.key);
    if (failsWithin != SolverTable::kNone && failsWithin >= addsLeft) return Entered::Dead;
  }
  // Reading-order pairs alone (and an add) end it here: under the shortest
  // goal too, as they take exactly the steps the bound above counts.
  if (_options.ideas.finish && ReadingOrderCore(_board, _scratch) <= (addsLeft > 0 ? 1 : 0)) {
    if (auto moves = ReadingOrderFinish(_board, addsLeft)) {
      _finish = std::move(*moves);
      return Entered::Solved;
    }
  }
  ListMoves(f);
  return Entered::Pushed;
}

// The top frame's moves are all tried (or it was dead on entry): its change
// is taken back and it is given up.
void SolverSearch::Leave() {
  Frame& f = _stack[_depth - 1];
  if (_depth > 1) {
    _board.Undo(f.via);
    _path.pop_back();
  }
  --_depth;
}

void SolverSearch::Found() {
  _result.verdict = SolverVerdict::Cleared;
  _result.moves = _path;
  _result.moves.insert(_result.moves.end(), _finish.begin(), _finish.end());
  if (_options.goal == SolverGoal::FewestAdds) {
    Finish(SolverVerdict::Cleared);
    return;
  }
  // Keep it, and look on for a shorter one.
  _bestSteps = static_cast<int>(_result.moves.size());
}

void SolverSearch::StartWalk() {
  if (!_table) _table = std::make_unique<SolverTable>(_budget.maxNodes);
  // The facts of a walk hold for the next (a position that cannot clear
  // within k adds never will); the shortest search's visits do not, as the
  // next walk may add once more.
  if (_options.goal == SolverGoal::Shortest || !_options.ideas.table) _table->Clear();
  _board = _root;
  _path.clear();
  if (_stack.empty()) _stack.emplace_back();
  _stack[0].addsUsed = 0;
  _stack[0].viaPair = false;
  _depth = 1;
  _walking = true;
  switch (Enter()) {
    case Entered::Solved: Found(); _depth = 0; return;
    case Entered::Dead: _depth = 0; return;  // the walk ends at once
    case Entered::Pushed: return;
  }
}

// The walk's path is empty again: it is over.
void SolverSearch::EndWalk() {
  _walking = false;
  if (_exhausted) {
    // With the budget spent that is all we know (a way in hand stands).
    Finish(_result.verdict == SolverVerdict::Cleared ? SolverVerdict::Cleared : SolverVerdict::Unknown);
    return;
  }
  if (_result.verdict != SolverVerdict::Cleared) _result.verdict = SolverVerdict::NotWithin;
  if (_stage == Stage::FirstWalk) {
    _firstWalkDone = true;
    ++_limit;
    StartBeam();
    return;
  }
  if (++_limit > _lastLimit) {
    _result.shortest = _options.goal == SolverGoal::Shortest && _result.verdict == SolverVerdict::Cleared;
    Finish(_result.verdict);
  }
}

void SolverSearch::Finish(SolverVerdict verdict) {
  _result.verdict = verdict;
  _result.adds = 0;
  for (const auto& m : _result.moves) _result.adds += m.add ? 1 : 0;
  if (verdict != SolverVerdict::Cleared) _result.moves.clear();
  _result.nodes = _nodes;
  _result.facts = _table ? _table->Size() : 0;
  _spent += std::chrono::steady_clock::now() - _stepStart;
  _result.seconds = std::chrono::duration<double>(_spent).count();
  _done = true;
  // A finished search may be kept around: it holds nothing big.
  _stack = {};
  _table.reset();
  _path = {};
}

// The walk without adds took its share: it gives way to the beam, and
// starts again after it (the facts it proved stay in the table).
void SolverSearch::AbandonWalk() {
  _board = _root;
  _path.clear();
  _depth = 0;
  _walking = false;
  StartBeam();
}

void SolverSearch::StartBeam() {
  _stage = Stage::Beam;
  _stageEnd = _options.goal == SolverGoal::Shortest ? _budget.maxNodes / 4 : _budget.maxNodes - _budget.maxNodes / 16;
  _beamRound = 0;
  _beam = std::make_unique<SolverBeam>(_root, _maxAdds, kBeamWidths[0]);
}

void SolverSearch::EndBeamStage() {
  _beam.reset();
  _stage = Stage::Walks;
  _limit = _firstWalkDone ? 1 : 0;
}

void SolverSearch::StepBeam() {
  if (OutOfBudget()) {
    _beam.reset();
    Finish(SolverVerdict::Unknown);
    return;
  }
  const SolverBeam::State state = _beam->Expand();
  if (_beam->Evaluated()) ++_nodes;
  switch (state) {
    case SolverBeam::State::Running:
      if (_nodes >= _stageEnd) EndBeamStage();
      return;
    case SolverBeam::State::Found: {
      _result.verdict = SolverVerdict::Cleared;
      _result.moves = _beam->Way();
      _beam.reset();
      if (_options.goal == SolverGoal::Shortest) {
        _bestSteps = static_cast<int>(_result.moves.size());
        EndBeamStage();
        return;
      }
      // The beam takes adds freely: the walks look for a way with fewer,
      // for a share of the budget, the beam's way in hand.
      int adds = 0;
      for (const EndlessMove& m : _result.moves) adds += m.add ? 1 : 0;
      _stage = Stage::Walks;
      _limit = _firstWalkDone ? 1 : 0;
      _lastLimit = adds - 1;
      _refining = true;
      _stageEnd = std::min(_budget.maxNodes, _nodes + _budget.maxNodes / 4);
      if (_limit > _lastLimit) Finish(SolverVerdict::Cleared);
      return;
    }
    case SolverBeam::State::Exhausted:
      // Every position within the adds was met: there is no way.
      _beam.reset();
      _result.shortest = false;
      Finish(SolverVerdict::NotWithin);
      return;
    case SolverBeam::State::GaveUp: {
      if (_nodes >= _stageEnd) {
        EndBeamStage();
        return;
      }
      ++_beamRound;
      constexpr int rounds = static_cast<int>(std::size(kBeamWidths));
      const int last = kBeamWidths[rounds - 1];
      const int width = _beamRound < rounds ? kBeamWidths[_beamRound]
                                            : std::min(kMaxBeamWidth, last << std::min(_beamRound - rounds + 1, 16));
      _beam = std::make_unique<SolverBeam>(_root, _maxAdds, width);
      return;
    }
  }
}

bool SolverSearch::Step(int64_t nodes) {
  if (_done) return true;
  _stepStart = std::chrono::steady_clock::now();
  const int64_t room = std::numeric_limits<int64_t>::max() - _nodes;
  _sliceEnd = nodes >= room ? std::numeric_limits<int64_t>::max() : _nodes + nodes;
  while (!_done && _nodes < _sliceEnd) {
    if (_stage == Stage::Beam) {
      StepBeam();
      continue;
    }
    if (_stage == Stage::FirstWalk && _walking && _nodes >= _stageEnd) {
      AbandonWalk();
      continue;
    }
    if (_refining && _nodes >= _stageEnd) {
      Finish(SolverVerdict::Cleared);  // the beam's way
      continue;
    }
    if (!_walking) {
      StartWalk();
      continue;
    }
    if (_depth == 0) {
      EndWalk();
      continue;
    }
    Frame& top = _stack[_depth - 1];
    if (top.next == top.moves.size()) {
      // Searched to the end without a way: a fact, unless the budget cut it short.
      if (_options.goal == SolverGoal::FewestAdds && _options.ideas.table && !_exhausted)
        _table->Store(top.key, _limit - top.addsUsed);
      Leave();
      continue;
    }
    const EndlessMove m = top.moves[top.next++];
    const int adds = top.addsUsed + (m.add ? 1 : 0);
    if (_depth == _stack.size()) _stack.emplace_back();
    Frame& child = _stack[_depth++];
    child.via = _board.Apply(m);
    child.viaPair = !m.add;
    child.addsUsed = adds;
    _path.push_back(m);
    switch (Enter()) {
      case Entered::Solved:
        Found();
        if (!_done) Leave();
        break;
      case Entered::Pushed: break;
      case Entered::Dead:
        Leave();
        // Out of budget: every open position gives up, as the walk does.
        if (_exhausted) _depth = 0;
        break;
    }
  }
  if (!_done) {
    _spent += std::chrono::steady_clock::now() - _stepStart;
    _result.nodes = _nodes;
    _result.seconds = std::chrono::duration<double>(_spent).count();
  }
  return _done;
}

SolverResult SolveBoard(const EndlessState& board, int maxAdds, const SolverBudget& budget,
                        const SolverOptions& options) {
  SolverSearch search(board, maxAdds, budget, options);
  search.Step(std::numeric_limits<int64_t>::max());
  return search.Result();
}

}  // namespace tenfold
