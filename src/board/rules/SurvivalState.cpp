/*
 * Holds the survival board as a grid whose columns fill from the bottom row without gaps, and
 * carries out pairs, bombs, adds and swaps on it. A place is row times the column count plus
 * column, with row 0 lowest, so taking a cell out lets those above it fall by one row. The digits,
 * the column heights and the total count have to change together. Each change records what it did
 * in the order it was done, and Undo replays that record backwards, so changes must be taken back
 * newest first.
 */
#include "board/rules/SurvivalState.h"

#include <algorithm>
#include <cstdlib>

#include "board/rules/BoardText.h"
#include "board/rules/DigitMatch.h"

namespace tenfold {

namespace {

constexpr int kColumns = SurvivalState::kColumns;
constexpr int kRows = SurvivalState::kRows;

int Row(int place) {
  return place / kColumns;
}
int Column(int place) {
  return place % kColumns;
}
int PlaceOf(int row, int column) {
  return row * kColumns + column;
}
}  // namespace

// The places in the list are those from before the removal, each named once. A cell falls one row
// for every removed cell below it in its column: with rows 0 and 2 gone, the cell of row 3 lands
// in row 1. A removed place answers -1.
int PlaceAfterRemoving(std::span<const int8_t> removed, int place) {
  int below = 0;
  for (int8_t gone : removed) {
    if (gone == place) return -1;
    if (Column(gone) == Column(place) && gone < place) ++below;
  }
  return place - below * kColumns;
}

// This can count directly from the record because RemoveListed notes places that still hold their
// position from before the change. Adds and swaps let nothing fall, so there the place is returned
// as it is.
int SurvivalChange::PlaceAfter(int place) const {
  if (kind != Kind::Pair && kind != Kind::Bomb) return place;
  int below = 0;
  for (int i = 0; i < removedCount; ++i) {
    const int gone = removed[static_cast<std::size_t>(i)].place;
    if (gone == place) return -1;
    if (Column(gone) == Column(place) && gone < place) ++below;
  }
  return place - below * kColumns;
}

// Gives the new row of each old row in one pass up the column, -1 for those that left. With rows 1
// and 2 gone, rows 0 to 4 become 0, -1, -1, 1, 2.
void SurvivalChange::RowsAfter(int column, std::array<int8_t, kSurvivalRows>& rows) const {
  uint16_t gone = 0;  // the rows of the column whose cells left, a bit each
  if (kind == Kind::Pair || kind == Kind::Bomb)
    for (int i = 0; i < removedCount; ++i) {
      const int place = removed[static_cast<std::size_t>(i)].place;
      if (Column(place) == column) gone = static_cast<uint16_t>(gone | 1u << Row(place));
    }
  int fallen = 0;
  for (int x = 0; x < kRows; ++x) {
    const bool left = (gone >> x & 1u) != 0;
    rows[static_cast<std::size_t>(x)] = static_cast<int8_t>(left ? -1 : x - fallen);
    fallen += left;
  }
}

// Bit y is set when column y lost a cell. Adds and swaps give 0, although they alter digits too.
uint16_t SurvivalChange::Columns() const {
  if (kind != Kind::Pair && kind != Kind::Bomb) return 0;
  uint16_t columns = 0;
  for (int i = 0; i < removedCount; ++i)
    columns = static_cast<uint16_t>(columns | 1u << Column(removed[static_cast<std::size_t>(i)].place));
  return columns;
}

// A negative value is taken by its size and anything above 9 becomes 9. Zeros are empty places;
// values other than zero beyond the last place are counted as dropped.
SurvivalState::SurvivalState(std::span<const int> values, SurvivalLoad* load) {
  SurvivalLoad mended;
  for (std::size_t p = 0; p < values.size(); ++p) {
    if (values[p] == 0) continue;
    if (p >= static_cast<std::size_t>(kPlaces)) {
      ++mended.dropped;
      continue;
    }
    _digit[p] = static_cast<int8_t>(std::min(9, std::abs(values[p])));
  }
  // The game never writes a column with a gap; cells above one fall into it.
  for (int y = 0; y < kColumns; ++y) {
    // The lowest row not yet filled. A column read upwards as 4, 0, 7 moves the 7 down to row 1,
    // and the final value, 2, is the column's height.
    int free = 0;
    for (int x = 0; x < kRows; ++x) {
      const int8_t d = _digit[static_cast<std::size_t>(PlaceOf(x, y))];
      if (d == 0) continue;
      if (x != free) {
        _digit[static_cast<std::size_t>(PlaceOf(free, y))] = d;
        _digit[static_cast<std::size_t>(PlaceOf(x, y))] = 0;
        mended.fell = true;
      }
      ++free;
    }
    _height[static_cast<std::size_t>(y)] = static_cast<int8_t>(free);
    _count += free;
  }
  if (load) *load = mended;
}

// ---- neighbours and pairs ----------------------------------------------------

int SurvivalState::Below(int place) const {
  return Has(place) && Row(place) > 0 ? place - kColumns : -1;
}

int SurvivalState::Above(int place) const {
  return Has(place) && Row(place) + 1 < Height(Column(place)) ? place + kColumns : -1;
}

// Reading order runs from the top row down, left to right, so the previous cell is the nearest to
// the left, passing over columns too short to reach this row, and after that the rightmost cell of
// the next row up that has one. There is no wrap from the top to the bottom.
int SurvivalState::Previous(int place) const {
  if (!Has(place)) return -1;
  const int x = Row(place);
  for (int y = Column(place) - 1; y >= 0; --y)
    if (Height(y) > x) return PlaceOf(x, y);
  for (int r = x + 1; r < kRows; ++r)
    for (int y = kColumns - 1; y >= 0; --y)
      if (Height(y) > r) return PlaceOf(r, y);
  return -1;
}

// The mirror of Previous: to the right first, then the leftmost cell of the row below. The last
// cell of the bottom row has no next one.
int SurvivalState::Next(int place) const {
  if (!Has(place)) return -1;
  const int x = Row(place);
  for (int y = Column(place) + 1; y < kColumns; ++y)
    if (Height(y) > x) return PlaceOf(x, y);
  for (int r = x - 1; r >= 0; --r)
    for (int y = 0; y < kColumns; ++y)
      if (Height(y) > r) return PlaceOf(r, y);
  return -1;
}

// The order here decides which partner FirstPair reports. One cell may be listed twice, for
// instance when the cell above is also the previous one.
int SurvivalState::Neighbours(int place, int out[4]) const {
  int count = 0;
  for (int q : {Below(place), Above(place), Previous(place), Next(place)})
    if (q >= 0) out[count++] = q;
  return count;
}

// Looking from a alone is enough, because below and above, and previous and next, are each other's
// reverse.
bool SurvivalState::IsPair(int a, int b) const {
  if (a == b || !Has(a) || !Has(b) || !DigitsClear(Digit(a), Digit(b))) return false;
  int near[4];
  const int count = Neighbours(a, near);
  return std::find(near, near + count, b) != near + count;
}

std::optional<std::pair<int, int>> SurvivalState::FirstPair() const {
  for (int p = 0; p < kPlaces; ++p) {
    if (!Has(p)) continue;
    int near[4];
    const int count = Neighbours(p, near);
    for (int i = 0; i < count; ++i)
      if (DigitsClear(Digit(p), Digit(near[i]))) return std::make_pair(p, near[i]);
  }
  return std::nullopt;
}

bool SurvivalState::HasPair() const {
  return FirstPair().has_value();
}

// Picks the occupied place with the fewest steps, rows plus columns, from row 1, column 4. A tie
// keeps the lower place, so of row 1's columns 3 and 5 it takes 3. An empty board answers -1.
int SurvivalState::DefaultBombCentre() const {
  int best = -1;
  int bestDistance = 0;
  for (int p = 0; p < kPlaces; ++p) {
    if (!Has(p)) continue;
    const int distance = std::abs(Row(p) - 1) + std::abs(Column(p) - 4);
    if (best < 0 || distance < bestDistance) {
      best = p;
      bestDistance = distance;
    }
  }
  return best;
}

int SurvivalState::BombBlock(int centre, int out[9]) const {
  if (!Has(centre)) return 0;
  int count = 0;
  for (int x = Row(centre) - 1; x <= Row(centre) + 1; ++x) {
    for (int y = Column(centre) - 1; y <= Column(centre) + 1; ++y) {
      // The edges are checked on row and column before they become a place; column -1 would
      // otherwise name the last column of the row below.
      if (x < 0 || x >= kRows || y < 0 || y >= kColumns) continue;
      if (Has(PlaceOf(x, y))) out[count++] = PlaceOf(x, y);
    }
  }
  return count;
}

// ---- changes -------------------------------------------------------------------

void SurvivalState::RemoveAt(int place) {
  const int x = Row(place), y = Column(place);
  const int h = Height(y);
  for (int r = x; r + 1 < h; ++r)
    _digit[static_cast<std::size_t>(PlaceOf(r, y))] = _digit[static_cast<std::size_t>(PlaceOf(r + 1, y))];
  // The top digit has been copied one row down, so its old place must be emptied or it would stand
  // twice.
  _digit[static_cast<std::size_t>(PlaceOf(h - 1, y))] = 0;
  --_height[static_cast<std::size_t>(y)];
  --_count;
}

void SurvivalState::InsertAt(int place, int digit) {
  const int x = Row(place), y = Column(place);
  const int h = Height(y);
  // Runs from the top down so that each digit is moved before its place is overwritten. The place
  // must be no higher than the column's current top, or a gap would appear, and the column needs a
  // free row.
  for (int r = h; r > x; --r)
    _digit[static_cast<std::size_t>(PlaceOf(r, y))] = _digit[static_cast<std::size_t>(PlaceOf(r - 1, y))];
  _digit[static_cast<std::size_t>(place)] = static_cast<int8_t>(digit);
  ++_height[static_cast<std::size_t>(y)];
  ++_count;
}

void SurvivalState::RemoveListed(const int* places, int count, SurvivalChange& change) {
  const auto take = [&](int place) {
    // The digit is read before RemoveAt, which lets another cell fall into this place.
    change.removed[change.removedCount++] = {static_cast<int8_t>(place), static_cast<int8_t>(Digit(place))};
    RemoveAt(place);
  };
  // Two cells of different columns go one after the other; otherwise column
  // by column, the higher cells of a column first, so that the places of the
  // ones still to go stay where they were.
  if (count == 2 && Column(places[0]) != Column(places[1])) {
    take(places[0]);
    take(places[1]);
    return;
  }
  std::array<int, 9> order{};
  count = std::min(count, static_cast<int>(order.size()));
  std::copy(places, places + count, order.begin());
  // If rows 1 and 2 of a column are to go and row 1 went first, the second removal would hit the
  // cell fallen from row 3. Sorting also puts equal places side by side, so the loop below can
  // skip a repeat.
  std::sort(order.begin(), order.begin() + count, [](int a, int b) {
    return Column(a) != Column(b) ? Column(a) < Column(b) : a > b;
  });
  for (int i = 0; i < count; ++i)
    if (i == 0 || order[static_cast<std::size_t>(i)] != order[static_cast<std::size_t>(i - 1)])
      take(order[static_cast<std::size_t>(i)]);
}

SurvivalChange SurvivalState::Pair(int first, int second) {
  SurvivalChange change;
  if (!IsPair(first, second)) return change;
  change.kind = SurvivalChange::Kind::Pair;
  change.first = first;
  change.second = second;
  // The points are worked out while both digits are still in place. Each cell counts 1 whatever
  // its row.
  change.points = PairPoints(1, 1, Digit(first), Digit(second));
  const int places[2] = {first, second};
  RemoveListed(places, 2, change);
  return change;
}

SurvivalChange SurvivalState::Bomb(int centre) {
  SurvivalChange change;
  if (!Has(centre)) return change;
  int block[9];
  const int count = BombBlock(centre, block);
  change.kind = SurvivalChange::Kind::Bomb;
  change.first = centre;
  change.points = 10 * count;
  RemoveListed(block, count, change);
  return change;
}

int SurvivalState::AddCount() const {
  // An add doubles the cells as far as there is room: were there 10 places, 7 cells would get 3
  // more. An empty or a full board gives 0.
  return std::min(2 * _count, kPlaces) - _count;
}

// Copies are taken from the bottom row up, left to right, until enough are found; the rest go
// uncopied when room is short.
SurvivalChange SurvivalState::Add() {
  std::vector<int8_t> copies;
  const int wanted = AddCount();
  copies.reserve(static_cast<std::size_t>(wanted));
  for (int p = 0; p < kPlaces && static_cast<int>(copies.size()) < wanted; ++p)
    if (Has(p)) copies.push_back(_digit[static_cast<std::size_t>(p)]);
  return Add(copies);
}

SurvivalChange SurvivalState::Add(std::span<const int8_t> digits) {
  SurvivalChange change;
  const int wanted = AddCount();
  // The list must have exactly the length AddCount asks for, and all refusals come before the
  // first digit is written.
  if (wanted <= 0 || static_cast<int>(digits.size()) != wanted) return change;
  for (int8_t d : digits)
    if (d < 1 || d > 9) return change;
  // The places are the ones free before the add, lowest row first: the
  // columns having no gap, each fills upwards from its top.
  std::size_t next = 0;
  for (int p = 0; p < kPlaces && next < digits.size(); ++p) {
    if (Has(p)) continue;
    change.added[change.addedCount++] = static_cast<int8_t>(p);
    _digit[static_cast<std::size_t>(p)] = digits[next++];
  }
  for (int p : change.Added()) ++_height[static_cast<std::size_t>(Column(p))];
  _count += change.addedCount;
  change.kind = SurvivalChange::Kind::Add;
  return change;
}

SurvivalChange SurvivalState::Swap(int first, int second) {
  SurvivalChange change;
  if (first == second || !Has(first) || !Has(second)) return change;
  change.kind = SurvivalChange::Kind::Swap;
  change.first = first;
  change.second = second;
  // Both places stay occupied, so heights and count do not change, and the same exchange again
  // undoes it.
  std::swap(_digit[static_cast<std::size_t>(first)], _digit[static_cast<std::size_t>(second)]);
  return change;
}

void SurvivalState::Undo(const SurvivalChange& change) {
  switch (change.kind) {
    case SurvivalChange::Kind::None:
      return;
    case SurvivalChange::Kind::Swap:
      std::swap(_digit[static_cast<std::size_t>(change.first)],
                _digit[static_cast<std::size_t>(change.second)]);
      return;
    case SurvivalChange::Kind::Add:
      // The newest places are the highest of their columns: none falls.
      for (int i = change.addedCount - 1; i >= 0; --i) RemoveAt(change.added[static_cast<std::size_t>(i)]);
      return;
    case SurvivalChange::Kind::Pair:
    case SurvivalChange::Kind::Bomb:
      // Going backwards puts the lower cells of a column in first, so each one finds its recorded
      // row directly on top of the column or inside it.
      for (int i = change.removedCount - 1; i >= 0; --i) {
        const SurvivalCell& cell = change.removed[static_cast<std::size_t>(i)];
        InsertAt(cell.place, cell.digit);
      }
      return;
  }
}

// Places that are empty or named twice do no harm, as the board is scanned rather than the list.
// Cells go from the highest place down so that the remaining places stay valid. The answer is in
// rising order and, unlike a change, holds no digits to undo with.
std::vector<int8_t> SurvivalState::Remove(std::span<const int> places) {
  std::vector<int8_t> taken;
  for (int p = 0; p < kPlaces; ++p)
    if (Has(p) && std::find(places.begin(), places.end(), p) != places.end())
      taken.push_back(static_cast<int8_t>(p));
  for (auto it = taken.rbegin(); it != taken.rend(); ++it) RemoveAt(*it);
  return taken;
}

// A view into this state's own storage, cut after the last occupied place: it lasts no longer than
// the state and shows later changes. Zeros inside it are empty places above shorter columns.
std::span<const int8_t> SurvivalState::Digits() const {
  int last = -1;
  for (int p = 0; p < kPlaces; ++p)
    if (Has(p)) last = p;
  return {_digit.data(), static_cast<std::size_t>(last + 1)};
}

std::vector<int> SurvivalState::Values() const {
  const auto digits = Digits();
  return {digits.begin(), digits.end()};
}

std::string SurvivalState::Text() const {
  return BoardText(Digits());
}

}  // namespace tenfold
