#include "board/solver/ReadingOrderFinish.h"

#include <algorithm>

namespace tenfold {

namespace {

int ClassOf(int digit) {
  return digit <= 5 ? digit : 10 - digit;
}

// The live cells left by the stack pass and the wrap, in reading order (as
// [lo, hi) of `stack`), and the pairs taken, by their positions now.
struct Reduction {
  std::vector<int> stack;
  std::size_t lo = 0, hi = 0;
  std::vector<std::pair<int, int>> pairs;
};

Reduction Reduce(const EndlessState& board, bool keepPairs) {
  Reduction r;
  r.stack.reserve(static_cast<std::size_t>(board.LiveCount()));
  const int n = board.CellCount();
  for (int p = 0; p < n; ++p) {
    if (!board.IsLive(p)) continue;
    if (!r.stack.empty() && ClassOf(board.Digit(r.stack.back())) == ClassOf(board.Digit(p))) {
      if (keepPairs) r.pairs.emplace_back(r.stack.back(), p);
      r.stack.pop_back();
    } else {
      r.stack.push_back(p);
    }
  }
  r.hi = r.stack.size();
  // What is left has no equal neighbours but, maybe, the wrap's.
  while (r.hi - r.lo >= 2 && ClassOf(board.Digit(r.stack[r.lo])) == ClassOf(board.Digit(r.stack[r.hi - 1]))) {
    if (keepPairs) r.pairs.emplace_back(r.stack[r.lo], r.stack[r.hi - 1]);
    ++r.lo;
    --r.hi;
  }
  return r;
}

}  // namespace

int ReadingOrderCore(const EndlessState& board, std::vector<int>& scratch) {
  scratch.clear();
  const int n = board.CellCount();
  const auto& cells = board.Cells();
  for (int p = 0; p < n; ++p) {
    const int v = cells[static_cast<std::size_t>(p)];
    if (v <= 0) continue;
    const int c = ClassOf(v);
    if (!scratch.empty() && scratch.back() == c)
      scratch.pop_back();
    else
      scratch.push_back(c);
  }
  std::size_t lo = 0, hi = scratch.size();
  while (hi - lo >= 2 && scratch[lo] == scratch[hi - 1]) {
    ++lo;
    --hi;
  }
  return static_cast<int>(hi - lo);
}

std::optional<std::vector<EndlessMove>> ReadingOrderFinish(const EndlessState& board, int adds) {
  Reduction r = Reduce(board, true);
  const std::size_t core = r.hi - r.lo;
  if (core > 1 || (core == 1 && adds < 1)) return std::nullopt;
  // Play the pairs on a copy, following each cell as the rows above it go.
  EndlessState play = board;
  std::vector<int> now(static_cast<std::size_t>(board.CellCount()));
  for (std::size_t p = 0; p < now.size(); ++p) now[p] = static_cast<int>(p);
  std::vector<EndlessMove> moves;
  moves.reserve(r.pairs.size() + 2);
  const auto follow = [&](const EndlessChange& change) {
    for (const EndlessRowRemoval& row : change.Rows())
      for (int& p : now)
        if (p >= row.start + row.count) p -= row.count;
  };
  for (const auto& [a, b] : r.pairs) {
    const EndlessMove m{false, now[static_cast<std::size_t>(a)], now[static_cast<std::size_t>(b)]};
    const EndlessChange change = play.Apply(m);
    if (!change.Changed()) return std::nullopt;  // cannot happen on a consistent board
    moves.push_back(m);
    follow(change);
  }
  if (core == 1) {
    if (!play.CanAdd()) return std::nullopt;
    const int last = now[static_cast<std::size_t>(r.stack[r.lo])];
    play.Apply({true});
    moves.push_back({true});
    const EndlessMove m{false, last, play.CellCount() - 1};
    if (!play.Apply(m).Changed()) return std::nullopt;
    moves.push_back(m);
  }
  if (!play.Cleared()) return std::nullopt;
  return moves;
}

}  // namespace tenfold
