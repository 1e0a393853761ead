// The endless board's storage and its changes: building, clearing with row
// removal, add numbers, the bomb, the swap and their undo. The neighbour and
// pair rules are in EndlessPairs.cpp.
#include "board/rules/EndlessState.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "board/rules/BoardText.h"
#include "board/rules/DigitMatch.h"
#include "board/rules/RowScore.h"

namespace tenfold {

namespace {
constexpr int kRow = EndlessState::kRowLength;
}

EndlessState::EndlessState(std::vector<int> values, EndlessRules rules) : _rules(rules) {
  Reset(values);
}

// An empty text gives a board without cells, not a failure. Otherwise each piece between commas
// must be a whole number by itself, so "3,,5", "+4" and "5 " are refused, and one bad piece
// refuses the whole text.
std::optional<EndlessState> EndlessState::FromText(std::string_view text, EndlessRules rules) {
  std::vector<int> values;
  if (text.empty()) return EndlessState(std::move(values), rules);
  std::size_t start = 0;
  // With <= the loop still runs when start equals the size, which happens after a trailing comma:
  // "3," then yields an empty last piece and is refused. Plain "3" leaves start one past the size
  // and ends.
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view piece = text.substr(start, end - start);
    int v = 0;
    const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
    if (piece.empty() || ec != std::errc() || ptr != piece.data() + piece.size() || v == 0 || v < -9 || v > 9)
      return std::nullopt;
    values.push_back(v);
    start = end + 1;
  }
  return EndlessState(std::move(values), rules);
}

// The live count is taken anew from the stored cells, because everything else here only adjusts it
// step by step. The rules stay as they were.
void EndlessState::Reset(std::span<const int> values) {
  _cells.assign(values.begin(), values.end());
  _live = static_cast<int>(std::count_if(_cells.begin(), _cells.end(), [](int8_t v) { return v > 0; }));
}

bool EndlessState::IsFull() const {
  const int n = CellCount();
  // The test is on the last cell's row index: with a limit of 10, 90 cells end in row 9 and the
  // board still takes digits, while 91 end in row 10 and it is full. It is asked before an add,
  // not during one, so a single add may run past the limit.
  return n > 0 && (n - 1) / kRow >= _rules.maxRows;
}

int EndlessState::CellScore(int p) const {
  return _rules.scoring == CellScoring::One ? 1 : RowScore::Of(p / kRow);
}

// A short last row is read only up to its last cell. A row off the board has nothing to read and
// counts as empty.
bool EndlessState::IsRowEmpty(int row) const {
  const int start = row * kRow;
  const int end = std::min(start + kRow, CellCount());
  for (int q = std::max(start, 0); q < end; ++q)
    if (_cells[static_cast<std::size_t>(q)] > 0) return false;
  return true;
}

std::vector<int8_t> EndlessState::LiveDigits() const {
  std::vector<int8_t> out;
  out.reserve(static_cast<std::size_t>(_live));
  for (int8_t v : _cells)
    if (v > 0) out.push_back(v);
  return out;
}

std::string EndlessState::Text() const {
  return BoardText(_cells);
}

void EndlessState::DigitCounts(int counts[10]) const {
  for (int d = 0; d < 10; ++d) counts[d] = 0;
  for (int8_t v : _cells)
    if (v > 0) ++counts[v];
}

// ---- changes ---------------------------------------------------------------------

void EndlessState::RecordCleared(EndlessChange& change, int p) const {
  // Positions are recorded as they were before the change, since Undo flips them only after the
  // removed rows are back.
  change.cleared[change.clearedCount++] = static_cast<int16_t>(p);
}

// The cell at p must be live: flipping a cleared one would revive it while the count went down. A
// caller holding later positions must lower them by the answer. If position 20 was the last live
// cell of row 2, positions 18 to 26 go, the answer is 9, and the cell at 30 is now at 21.
int EndlessState::ClearAt(int p, EndlessChange& change, bool rowBonus) {
  const std::size_t at = static_cast<std::size_t>(p);
  _cells[at] = static_cast<int8_t>(-_cells[at]);
  --_live;
  const int row = p / kRow;
  if (!IsRowEmpty(row)) return 0;
  // The row goes; what its cell was worth is read on the row as it stood.
  if (rowBonus) {
    // On a top row worth 8 a cell this is 80. The bonus goes into both totals, so rowPoints is a
    // part of points and must not be added to it again.
    const int bonus = 10 * CellScore(p);
    change.points += bonus;
    change.rowPoints += bonus;
  }
  const int start = row * kRow;
  const int count = std::min(kRow, CellCount() - start);
  EndlessRowRemoval& removal = change.rows[change.rowCount++];
  // The start is where the row stood at this moment, after any earlier removal of the same change.
  // That is why Undo has to put the rows back in reverse order.
  removal.start = static_cast<int16_t>(start);
  removal.count = static_cast<int8_t>(count);
  std::copy_n(_cells.begin() + start, count, removal.values.begin());
  _cells.erase(_cells.begin() + start, _cells.begin() + start + count);
  return count;
}

bool EndlessState::ValidPair(int first, int second) const {
  // Has must come before IsLive, which reads the cell without checking the range.
  return first != second && Has(first) && Has(second) && IsLive(first) && IsLive(second);
}

EndlessChange EndlessState::Apply(const EndlessMove& move) {
  return move.add ? Add() : Pair(move.first, move.second);
}

// Both cells must be live and their digits must pair, but whether they are neighbours is not
// tested here; IsPair is the question for that.
EndlessChange EndlessState::Pair(int first, int second) {
  EndlessChange change;
  if (!ValidPair(first, second) || !DigitsPair(first, second)) return change;
  const int x = Value(first), y = Value(second);
  change.first = first;
  change.second = second;
  change.firstDigit = x;
  change.secondDigit = y;
  const bool clearing = DigitsClear(x, y);
  // The first cell goes first: a row it empties moves the second one up.
  int at = second;
  if (clearing) {
    change.kind = EndlessChange::Kind::Pair;
    // Both worths are read before anything is cleared, because a row going away can move the
    // second cell into another row.
    change.points = PairPoints(CellScore(first), CellScore(second), x, y);
    RecordCleared(change, first);
    // With first at 4 as the last live cell of row 0 and second at 12, the row goes and second is
    // found at 3. A second in the same row keeps that row from being empty, and one in an earlier
    // row does not move.
    if (const int moved = ClearAt(first, change, true); moved > 0 && at > first) at -= moved;
    RecordCleared(change, second);
    ClearAt(at, change, true);
  } else {
    change.kind = EndlessChange::Kind::Sum;
    RecordCleared(change, first);
    if (const int moved = ClearAt(first, change, true); moved > 0 && at > first) at -= moved;
    // The second cell stays live with the total, 3 onto 4 leaving 7, so the live count drops by
    // one only. Its old digit survives in secondDigit.
    _cells[static_cast<std::size_t>(at)] = static_cast<int8_t>(x + y);
  }
  return change;
}

EndlessChange EndlessState::Add() {
  if (!CanAdd()) return {};
  // The length is fixed before the loop, or the copies would be copied in turn.
  const std::size_t n = _cells.size();
  for (std::size_t p = 0; p < n; ++p)
    if (_cells[p] > 0) _cells.push_back(_cells[p]);
  EndlessChange change;
  change.kind = EndlessChange::Kind::Add;
  change.added = _live;
  _live *= 2;
  return change;
}

// All digits are checked before the first is inserted, so a refused list leaves the board
// untouched.
EndlessChange EndlessState::Add(std::span<const int8_t> digits) {
  if (IsFull() || digits.empty()) return {};
  for (int8_t d : digits)
    if (d < 1 || d > 9) return {};
  _cells.insert(_cells.end(), digits.begin(), digits.end());
  EndlessChange change;
  change.kind = EndlessChange::Kind::Add;
  change.added = static_cast<int>(digits.size());
  _live += change.added;
  return change;
}

int EndlessState::BombBlock(int centre, int out[9]) const {
  if (!Has(centre)) return 0;
  const int n = CellCount();
  const int lastRow = (n - 1) / kRow;
  const int row = centre / kRow, column = centre % kRow;
  int count = 0;
  for (int r = row - 1; r <= row + 1; ++r) {
    if (r < 0 || r > lastRow) continue;
    for (int c = column - 1; c <= column + 1; ++c) {
      if (c < 0 || c >= kRow) continue;  // the block does not wrap at the edges
      const int p = r * kRow + c;
      // The last row may be short, so p is checked against the end before the cell is read. On two
      // full rows of live cells, centre 8 gives 7, 8, 16 and 17.
      if (p < n && IsLive(p)) out[count++] = p;
    }
  }
  return count;
}

// The centre may itself be a cleared cell. A block without live cells still counts as a bomb, with
// no points and nothing recorded.
EndlessChange EndlessState::Bomb(int centre) {
  EndlessChange change;
  if (!Has(centre)) return change;
  int block[9];
  const int count = BombBlock(centre, block);
  change.kind = EndlessChange::Kind::Bomb;
  change.first = centre;
  for (int i = 0; i < count; ++i) change.points += CellScore(block[i]);
  change.points *= 10;
  // Later cells of the block move up as the rows above them go; the record
  // names them where they stood before.
  for (int i = 0; i < count; ++i) RecordCleared(change, block[i]);
  for (int i = 0; i < count; ++i) {
    const int moved = ClearAt(block[i], change, false);
    if (moved == 0) continue;
    const int removedStart = change.rows[change.rowCount - 1].start;
    // Say the block is 0, 1, 2, 9, 10, 11 and clearing 2 empties row 0: the remaining 9, 10, 11
    // become 0, 1, 2. Only an emptied row is removed, so no cell still waiting can lie inside it.
    for (int j = i + 1; j < count; ++j)
      if (block[j] > removedStart) block[j] -= moved;
  }
  return change;
}

EndlessChange EndlessState::Swap(int first, int second) {
  EndlessChange change;
  if (first == second || !Has(first) || !Has(second)) return change;
  change.kind = EndlessChange::Kind::Swap;
  change.first = first;
  change.second = second;
  // Both digits are saved before either cell is written. Swapping 5 with a cleared 3 (stored as
  // -3) gives 3 and -5, and the live count stays the same.
  change.firstDigit = Digit(first);
  change.secondDigit = Digit(second);
  // Each cell keeps whether it is live; only the digits change places.
  auto& a = _cells[static_cast<std::size_t>(first)];
  auto& b = _cells[static_cast<std::size_t>(second)];
  a = static_cast<int8_t>(a < 0 ? -change.secondDigit : change.secondDigit);
  b = static_cast<int8_t>(b < 0 ? -change.firstDigit : change.firstDigit);
  return change;
}

void EndlessState::Undo(const EndlessChange& change) {
  using Kind = EndlessChange::Kind;
  switch (change.kind) {
    case Kind::None:
      return;
    case Kind::Add:
      // Added digits are at the very end of the list, so cutting off that many is enough.
      _cells.resize(_cells.size() - static_cast<std::size_t>(change.added));
      _live -= change.added;
      return;
    case Kind::Swap: {
      auto& a = _cells[static_cast<std::size_t>(change.first)];
      auto& b = _cells[static_cast<std::size_t>(change.second)];
      a = static_cast<int8_t>(a < 0 ? -change.firstDigit : change.firstDigit);
      b = static_cast<int8_t>(b < 0 ? -change.secondDigit : change.secondDigit);
      return;
    }
    case Kind::Pair:
    case Kind::Sum:
    case Kind::Bomb:
      break;
  }
  // The rows come back newest first; then every position is as it was before.
  for (int i = change.rowCount - 1; i >= 0; --i) {
    const EndlessRowRemoval& removal = change.rows[static_cast<std::size_t>(i)];
    _cells.insert(_cells.begin() + removal.start, removal.values.begin(),
                  removal.values.begin() + removal.count);
  }
  for (int16_t p : change.Cleared()) {
    auto& v = _cells[static_cast<std::size_t>(p)];
    v = static_cast<int8_t>(-v);
    ++_live;
  }
  // The flips above restored only the first cell of a sum; the second still holds the total. Its
  // recorded position is right again only now that the rows are back.
  if (change.kind == Kind::Sum)
    _cells[static_cast<std::size_t>(change.second)] = static_cast<int8_t>(change.secondDigit);
}

}  // namespace tenfold
