/*
 * Runs a beam search over endless boards, evaluating at most one move per Expand call. Each child
 * is made on its parent's own board, scored by its reading-order core and column pairs, then
 * undone; only a Candidate record goes into the heap that Keep bounds. When the last parent is
 * used up, EndLayer removes repeats, cuts to the width and replays the surviving moves on copies
 * to form the next layer. Every kept position leaves a link to its parent, and Found follows those
 * links back to write out the whole way.
 */
#include "board/solver/SolverBeam.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "board/solver/ReadingOrderFinish.h"

namespace tenfold {

namespace {

constexpr int kRow = EndlessState::kRowLength;

// A digit and its complement to ten share a class: 3 and 7 both give 3. Two cells have the same
// class exactly when they are equal or sum to ten.
int ClassOf(int digit) {
  return digit <= 5 ? digit : 10 - digit;
}

// The core of the board with the cells p and q taken out (q may be -1).
int CoreWithout(const std::vector<int8_t>& cells, int p, int q, std::vector<int>& stack) {
  // The stack cancels neighbours of equal class as they meet. Cells 1 2 8 3 9 have classes 1 2 2 3
  // 1 and leave 1 3 1.
  stack.clear();
  const int n = static_cast<int>(cells.size());
  for (int at = 0; at < n; ++at) {
    const int v = cells[static_cast<std::size_t>(at)];
    if (v <= 0 || at == p || at == q) continue;
    const int c = ClassOf(v);
    if (!stack.empty() && stack.back() == c)
      stack.pop_back();
    else
      stack.push_back(c);
  }
  // Reading order wraps, so the two ends are neighbours as well: 1 3 1 loses both ones and gives a
  // core of 1.
  std::size_t lo = 0, hi = stack.size();
  while (hi - lo >= 2 && stack[lo] == stack[hi - 1]) {
    ++lo;
    --hi;
  }
  return static_cast<int>(hi - lo);
}

// The column pairs open now that are not reading-order neighbours too (only
// those cut the core), and the shortest core one of them leaves.
struct ColumnCuts {
  int pairs = 0;
  int bestCore = 0;
};

ColumnCuts ColumnCutsOf(const EndlessState& board, int core, std::vector<std::pair<int, int>>& found,
                        std::vector<int>& stack) {
  const auto& cells = board.Cells();
  const int n = board.CellCount();
  int above[kRow];
  std::fill(std::begin(above), std::end(above), -1);
  found.clear();
  int prev = -1;
  for (int p = 0, c = 0; p < n; ++p, c = c + 1 == kRow ? 0 : c + 1) {
    const int v = cells[static_cast<std::size_t>(p)];
    if (v <= 0) continue;
    // The nearest live cell higher in the column, since cleared cells never enter above. When it
    // is also prev the pair is left out, as taking reading-order neighbours does not change the
    // core.
    const int up = above[c];
    if (up >= 0 && up != prev && ClassOf(cells[static_cast<std::size_t>(up)]) == ClassOf(v)) found.emplace_back(up, p);
    above[c] = p;
    prev = p;
  }
  ColumnCuts cuts{static_cast<int>(found.size()), core};
  for (const auto& [a, b] : found) cuts.bestCore = std::min(cuts.bestCore, CoreWithout(cells, a, b, stack));
  return cuts;
}

BoardKey KeyWithAdds(const EndlessState& board, int adds) {
  BoardKey key = board.PlayKey();
  // The same cells reached with another number of adds must count as another position, as fewer or
  // more adds are left. With adds + 1 even zero adds changes the key.
  key.a ^= static_cast<uint64_t>(adds + 1) * 0x9E3779B97F4A7C15ull;
  return key;
}

}  // namespace

SolverBeam::SolverBeam(const EndlessState& root, int maxAdds, int width)
    : _maxAdds(maxAdds), _width(static_cast<std::size_t>(std::max(width, 1))) {
  _links.push_back({});  // the root's
  if (root.Cleared()) {
    _state = State::Found;
    return;
  }
  if (auto finish = ReadingOrderFinish(root, maxAdds)) {
    _way = std::move(*finish);
    _state = State::Found;
    return;
  }
  _layer.push_back({root, 0, 0});
}

SolverBeam::Link SolverBeam::LinkOf(uint32_t parent, const EndlessMove& m) {
  if (m.add) return {parent, -1, -1};
  return {parent, static_cast<int16_t>(m.first), static_cast<int16_t>(m.second)};
}

void SolverBeam::Found(uint32_t parentLink, const EndlessMove& move, std::vector<EndlessMove> finish) {
  // Collected backwards: with links 4 and then 9 before the move, way reads move, 9, 4 and is
  // reversed to 4, 9, move.
  std::vector<EndlessMove> way{move};
  for (uint32_t at = parentLink; at != 0; at = _links[at].parent) {
    const Link& l = _links[at];
    way.push_back(l.first < 0 ? EndlessMove{true} : EndlessMove{false, l.first, l.second});
  }
  std::reverse(way.begin(), way.end());
  way.insert(way.end(), finish.begin(), finish.end());
  _way = std::move(way);
  _state = State::Found;
  _layer = {};
  _candidates = {};
  _seen = {};
}

SolverBeam::State SolverBeam::Expand() {
  _evaluated = false;
  while (_state == State::Running) {
    if (_parent == _layer.size()) {
      EndLayer();
      continue;
    }
    Entry& e = _layer[_parent];
    if (!_listed) {
      e.board.LegalPairs(_moves);
      if (e.adds < _maxAdds && e.board.CanAdd()) _moves.push_back({true});
      _next = 0;
      _listed = true;
    }
    if (_next == _moves.size()) {
      ++_parent;
      _listed = false;
      continue;
    }
    const std::size_t order = _next++;
    const EndlessMove m = _moves[order];
    const int adds = e.adds + (m.add ? 1 : 0);
    const EndlessChange change = e.board.Apply(m);
    _evaluated = true;
    const int core = ReadingOrderCore(e.board, _scratch);
    // A core of 0 needs pairs alone. With an add left, 1 will do too, because the add doubles the
    // lone class into two equal neighbours.
    if (core <= (adds < _maxAdds ? 1 : 0)) {
      if (auto finish = ReadingOrderFinish(e.board, _maxAdds - adds)) {
        // Found empties _layer, so e is gone afterwards and nothing may be undone on its board.
        Found(e.link, m, std::move(*finish));
        return _state;
      }
    }
    const BoardKey key = KeyWithAdds(e.board, adds);
    // Once the set is full, new positions pass unrecorded and repeats are left for EndLayer to
    // remove.
    if (_seen.size() >= kMaxSeen || _seen.insert(key).second) {
      const ColumnCuts cuts = ColumnCutsOf(e.board, core, _cuts, _scratch);
      Keep({cuts.bestCore, core, adds, cuts.pairs, static_cast<uint32_t>(_parent), static_cast<uint32_t>(order), m,
            key});
    }
    e.board.Undo(change);
    return _state;
  }
  return _state;
}

bool SolverBeam::Better(const Candidate& x, const Candidate& y) {
  if (x.nextCore != y.nextCore) return x.nextCore < y.nextCore;
  if (x.core != y.core) return x.core < y.core;
  if (x.adds != y.adds) return x.adds < y.adds;
  if (x.columnPairs != y.columnPairs) return x.columnPairs > y.columnPairs;
  if (x.parent != y.parent) return x.parent < y.parent;
  return x.order < y.order;
}

void SolverBeam::Keep(Candidate c) {
  // Better serves as the heap's less-than, so the front is the worst candidate. Twice the width
  // leaves slack for repeats.
  const std::size_t room = 2 * _width;
  if (_candidates.size() == room) {
    // Whichever candidate is dropped, the layer is no longer complete, so running out later proves
    // nothing.
    _cut = true;
    if (!Better(c, _candidates.front())) return;
    std::pop_heap(_candidates.begin(), _candidates.end(), Better);
    _candidates.back() = c;
  } else {
    _candidates.push_back(c);
  }
  std::push_heap(_candidates.begin(), _candidates.end(), Better);
}

void SolverBeam::EndLayer() {
  // A position met again from another parent (once the set of those met is
  // full) keeps its best place only.
  std::sort(_candidates.begin(), _candidates.end(), [](const Candidate& x, const Candidate& y) {
    if (x.key.a != y.key.a) return x.key.a < y.key.a;
    if (x.key.b != y.key.b) return x.key.b < y.key.b;
    return Better(x, y);
  });
  _candidates.erase(std::unique(_candidates.begin(), _candidates.end(),
                                [](const Candidate& x, const Candidate& y) { return x.key == y.key; }),
                    _candidates.end());
  std::sort(_candidates.begin(), _candidates.end(), Better);
  if (_candidates.size() > _width) {
    _candidates.resize(_width);
    _cut = true;
  }
  if (_candidates.empty()) {
    // _cut is never reset, so a cut in an earlier layer also rules out Exhausted.
    _state = _cut ? State::GaveUp : State::Exhausted;
    _layer = {};
    return;
  }
  if (_links.size() + _candidates.size() > kMaxLinks) {
    _state = State::GaveUp;
    _layer = {};
    _candidates = {};
    return;
  }
  std::vector<Entry> next;
  next.reserve(_candidates.size());
  for (const Candidate& c : _candidates) {
    const Entry& from = _layer[c.parent];
    // The link's index is read before the push that creates it. Parents are looked up in the old
    // _layer, which is therefore replaced only after the loop.
    next.push_back({from.board, c.adds, static_cast<uint32_t>(_links.size())});
    next.back().board.Apply(c.move);
    _links.push_back(LinkOf(from.link, c.move));
  }
  _layer = std::move(next);
  _candidates.clear();
  _seen.clear();
  _parent = 0;
  _listed = false;
}

}  // namespace tenfold
