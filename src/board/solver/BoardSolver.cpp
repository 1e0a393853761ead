#include "board/solver/BoardSolver.h"

#include <limits>
#include <unordered_map>

namespace tenfold {

namespace {

// The position's key: the board's, with the adds already used mixed in.
BoardKey KeyOf(const EndlessState& board, int addsUsed) {
  BoardKey key = board.Key();
  key.a ^= static_cast<uint64_t>(addsUsed) * 0xFF51AFD7ED558CCDull;
  key.b ^= static_cast<uint64_t>(addsUsed + 1) * 0xC4CEB9FE1A85EC53ull;
  return key;
}

bool PartnersPairUp(const EndlessState& board) {
  int c[10];
  board.DigitCounts(c);
  return c[5] % 2 == 0 && (c[1] + c[9]) % 2 == 0 && (c[2] + c[8]) % 2 == 0 && (c[3] + c[7]) % 2 == 0 &&
         (c[4] + c[6]) % 2 == 0;
}

}  // namespace

// One position on the walk's path: the board there, its moves (pairs, then
// the add when one is allowed) and the next of them to try.
struct SolverSearch::Frame {
  EndlessState board;
  std::vector<EndlessMove> moves;
  std::size_t next = 0;
  int addsUsed = 0;
};

// A position already searched with no more adds used (so at least as many
// left) holds no solution this walk can find.
struct SolverSearch::Seen {
  std::unordered_map<BoardKey, int, BoardKeyHash> map;
};

SolverSearch::SolverSearch(EndlessState board, int maxAdds, const SolverBudget& budget)
    : _root(std::move(board)), _maxAdds(maxAdds), _budget(budget), _seen(std::make_unique<Seen>()) {
  if (_maxAdds < 0) _done = true;  // no walk at all: nothing is known
}

SolverSearch::~SolverSearch() = default;

bool SolverSearch::OutOfBudget() {
  if (_exhausted) return true;
  if (_nodes >= _budget.maxNodes ||
      ((_nodes & 1023) == 0 && _spent + (std::chrono::steady_clock::now() - _stepStart) > _budget.maxTime))
    _exhausted = true;
  return _exhausted;
}

// The position in the top frame (already built) is visited: it is solved,
// dead (its frame given back), or open with its moves listed.
SolverSearch::Entered SolverSearch::Enter(const EndlessState& board, int addsUsed) {
  if (board.Cleared()) return Entered::Solved;
  if (OutOfBudget()) return Entered::Dead;
  ++_nodes;
  const int addsLeft = _limit - addsUsed;
  if (addsLeft == 0 && board.Rules().pairs == PairRule::Classic && !PartnersPairUp(board))
    return Entered::Dead;
  const BoardKey key = KeyOf(board, addsUsed);
  auto [it, fresh] = _seen->map.try_emplace(key, addsUsed);
  if (!fresh) {
    if (it->second <= addsUsed) return Entered::Dead;
    it->second = addsUsed;
  }
  Frame& f = _stack[_depth - 1];
  board.LegalPairs(f.moves);
  if (addsLeft > 0 && board.CanAdd()) f.moves.push_back({true});
  f.next = 0;
  f.addsUsed = addsUsed;
  return Entered::Pushed;
}

void SolverSearch::StartWalk() {
  _seen->map.clear();
  _path.clear();
  if (_stack.empty()) _stack.emplace_back();
  _stack[0].board = _root;
  _depth = 1;
  _walking = true;
  switch (Enter(_stack[0].board, 0)) {
    case Entered::Solved: Finish(SolverVerdict::Cleared); return;
    case Entered::Dead: _depth = 0; return;  // the walk ends at once
    case Entered::Pushed: return;
  }
}

void SolverSearch::Finish(SolverVerdict verdict) {
  _result.verdict = verdict;
  if (verdict == SolverVerdict::Cleared) {
    _result.moves = _path;
    _result.adds = 0;
    for (const auto& m : _result.moves) _result.adds += m.add ? 1 : 0;
  }
  _result.nodes = _nodes;
  _spent += std::chrono::steady_clock::now() - _stepStart;
  _result.seconds = std::chrono::duration<double>(_spent).count();
  _done = true;
  // A finished search may be kept around: it holds nothing big.
  _stack = {};
  _seen = std::make_unique<Seen>();
  _path = {};
}

bool SolverSearch::Step(int64_t nodes) {
  if (_done) return true;
  _stepStart = std::chrono::steady_clock::now();
  const int64_t room = std::numeric_limits<int64_t>::max() - _nodes;
  _sliceEnd = nodes >= room ? std::numeric_limits<int64_t>::max() : _nodes + nodes;
  while (!_done && _nodes < _sliceEnd) {
    if (!_walking) {
      StartWalk();
      continue;
    }
    if (_depth == 0) {
      // The walk found nothing: with the budget spent that is all we know;
      // else no clearing within this many adds, and the next walk allows one more.
      if (_exhausted) {
        Finish(SolverVerdict::Unknown);
        break;
      }
      _result.verdict = SolverVerdict::NotWithin;
      _walking = false;
      if (++_limit > _maxAdds) Finish(SolverVerdict::NotWithin);
      continue;
    }
    const std::size_t parent = _depth - 1;
    if (_stack[parent].next == _stack[parent].moves.size()) {
      --_depth;
      if (_depth > 0) _path.pop_back();
      continue;
    }
    const EndlessMove m = _stack[parent].moves[_stack[parent].next++];
    const int adds = _stack[parent].addsUsed + (m.add ? 1 : 0);
    if (_depth == _stack.size()) _stack.emplace_back();
    Frame& child = _stack[_depth++];
    child.board = _stack[parent].board;
    child.board.Apply(m);
    _path.push_back(m);
    switch (Enter(child.board, adds)) {
      case Entered::Solved: Finish(SolverVerdict::Cleared); break;
      case Entered::Pushed: break;
      case Entered::Dead:
        --_depth;
        _path.pop_back();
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

SolverResult SolveBoard(const EndlessState& board, int maxAdds, const SolverBudget& budget) {
  SolverSearch search(board, maxAdds, budget);
  search.Step(std::numeric_limits<int64_t>::max());
  return search.Result();
}

}  // namespace tenfold
