// The endless board's neighbours, its pair rule and the pair searches.
#include <algorithm>
#include <iterator>

#include "board/rules/DigitMatch.h"
#include "board/rules/EndlessState.h"

namespace tenfold {

namespace {

constexpr int kRow = EndlessState::kRowLength;

bool Matches(PairKind kind, int a, int b) {
  return kind == PairKind::Clearing ? DigitsClear(a, b) : DigitsJoin(a, b);
}

}  // namespace

int EndlessState::Forward(int p) const {
  const int n = CellCount();
  for (int q = p + 1 >= n ? 0 : p + 1; q != p; q = q + 1 == n ? 0 : q + 1)
    if (_cells[static_cast<std::size_t>(q)] > 0) return q;
  return -1;
}

int EndlessState::Backward(int p) const {
  const int n = CellCount();
  for (int q = p <= 0 ? n - 1 : p - 1; q != p; q = q == 0 ? n - 1 : q - 1)
    if (_cells[static_cast<std::size_t>(q)] > 0) return q;
  return -1;
}

int EndlessState::Down(int p) const {
  const int n = CellCount();
  for (int q = p + kRow; q < n; q += kRow)
    if (_cells[static_cast<std::size_t>(q)] > 0) return q;
  return -1;
}

int EndlessState::Up(int p) const {
  for (int q = p - kRow; q >= 0; q -= kRow)
    if (_cells[static_cast<std::size_t>(q)] > 0) return q;
  return -1;
}

int EndlessState::Neighbours(int p, int out[4]) const {
  if (!Has(p)) return 0;
  int count = 0;
  for (int q : {Forward(p), Backward(p), Down(p), Up(p)})
    if (q >= 0) out[count++] = q;
  return count;
}

bool EndlessState::DigitsPair(int a, int b) const {
  const int x = Digit(a), y = Digit(b);
  return DigitsClear(x, y) || (_rules.pairs == PairRule::Easy && DigitsJoin(x, y));
}

bool EndlessState::IsPair(int a, int b) const {
  if (!ValidPair(a, b) || !DigitsPair(a, b)) return false;
  // The relation is symmetric: b is a's neighbour one way exactly when a is
  // b's the other way.
  return Forward(a) == b || Forward(b) == a || Down(a) == b || Down(b) == a;
}

bool EndlessState::IsLegal(const EndlessMove& move) const {
  return move.add ? CanAdd() : IsPair(move.first, move.second);
}

// Every pair is seen from its earlier cell as a forward or a downward
// neighbour: consecutive live cells in reading order (plus the wrap from the
// last live cell to the first) and consecutive live cells of a column. One
// pass covers them all.
bool EndlessState::HasPair() const {
  const int n = CellCount();
  int colLast[kRow];
  std::fill(std::begin(colLast), std::end(colLast), -1);
  int firstLive = -1;
  int prev = -1;
  for (int p = 0, c = 0; p < n; ++p, c = c + 1 == kRow ? 0 : c + 1) {
    const int d = _cells[static_cast<std::size_t>(p)];
    if (d <= 0) continue;
    if (prev >= 0 && DigitsClear(Value(prev), d)) return true;
    if (colLast[c] >= 0 && DigitsClear(Value(colLast[c]), d)) return true;
    if (firstLive < 0) firstLive = p;
    prev = p;
    colLast[c] = p;
  }
  return firstLive >= 0 && prev != firstLive && DigitsClear(Value(prev), Value(firstLive));
}

std::optional<std::pair<int, int>> EndlessState::FirstPair(PairKind kind) const {
  // The searched cell is the earliest cell that belongs to any matching pair,
  // i.e. the smallest earlier end over all matching forward/down pairs.
  const int n = CellCount();
  int first = -1;
  int last = -1;
  for (int p = 0; p < n; ++p) {
    if (IsLive(p)) {
      first = p;
      break;
    }
  }
  if (first < 0) return std::nullopt;
  for (int p = n - 1; p >= first; --p) {
    if (IsLive(p)) {
      last = p;
      break;
    }
  }
  int best = -1;
  if (last != first && Matches(kind, Value(last), Value(first))) {
    best = first;  // nothing comes before the first live cell
  } else {
    int colLast[kRow];
    std::fill(std::begin(colLast), std::end(colLast), -1);
    int prev = -1;
    for (int p = first, c = first % kRow; p <= last; ++p, c = c + 1 == kRow ? 0 : c + 1) {
      const int d = Value(p);
      if (d <= 0) continue;
      if (prev >= 0 && Matches(kind, Value(prev), d) && (best < 0 || prev < best)) best = prev;
      if (colLast[c] >= 0 && Matches(kind, Value(colLast[c]), d) && (best < 0 || colLast[c] < best))
        best = colLast[c];
      prev = p;
      colLast[c] = p;
      if (best >= 0) {
        // Pairs found later start at a column's last live cell or at prev,
        // and those only move forward: stop once none can beat best.
        int bound = prev;
        for (int col : colLast)
          if (col >= 0) bound = std::min(bound, col);
        if (best <= bound) break;
      }
    }
  }
  if (best < 0) return std::nullopt;
  int near[4];
  const int count = Neighbours(best, near);
  for (int i = 0; i < count; ++i)
    if (Matches(kind, Value(best), Value(near[i]))) return std::make_pair(best, near[i]);
  return std::nullopt;  // unreachable for a consistent board
}

void EndlessState::LegalPairs(std::vector<EndlessMove>& out) const {
  out.clear();
  if (_live < 2) return;
  const int n = CellCount();
  const auto emit = [&](int lo, int hi) {
    if (!DigitsPair(lo, hi)) return;
    out.push_back({false, lo, hi});
    if (!DigitsClear(Value(lo), Value(hi))) out.push_back({false, hi, lo});
  };
  int firstLive = -1;
  for (int p = 0; p < n; ++p) {
    if (!IsLive(p)) continue;
    if (firstLive < 0) firstLive = p;
    const int forward = Forward(p);
    const int down = Down(p);
    if (forward > p) {
      emit(p, forward);
    } else if (forward >= 0 && forward < p) {
      // The wrap from the last live cell to the first: listed already when
      // the first one's forward or downward neighbour is this cell.
      if (Forward(firstLive) != p && Down(firstLive) != p) emit(forward, p);
    }
    if (down >= 0 && down != forward) emit(p, down);
  }
}

}  // namespace tenfold
