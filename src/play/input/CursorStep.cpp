/*
 * Computes the place a keyboard cursor moves to as plain arithmetic on position numbers, with no
 * state kept between calls. Endless needs only the cell count, since its list has no holes;
 * Survival asks `occupied` and steps sideways through reading keys.
 */
#include "play/input/CursorStep.h"

namespace tenfold::CursorStep {

namespace {
constexpr int kPerRow = 9;
constexpr int kSurvivalRows = 12;

// The survival board's reading order is rows from the top: the order key of
// a place, smaller first.
int ReadingKey(int position) {
  // Flips the row and keeps the column: position 0, at the bottom left, gets key 99, and position
  // 99 gets key 0.
  return (kSurvivalRows - 1 - position / kPerRow) * kPerRow + position % kPerRow;
}
// The flip undoes itself, so the same formula leads back.
int FromReadingKey(int key) {
  return (kSurvivalRows - 1 - key / kPerRow) * kPerRow + key % kPerRow;
}
}  // namespace

int Endless(int position, CursorMove move, int n) {
  if (n <= 0) return position;
  if (position < 0 || position >= n) return n - 1;
  switch (move) {
    case CursorMove::Right:
      return (position + 1) % n;
    case CursorMove::Left:
      // Adding n keeps the remainder from going negative: with 20 cells, position 0 goes to 19.
      return (position - 1 + n) % n;
    case CursorMove::Up:
      return position >= kPerRow ? position - kPerRow : position;
    case CursorMove::Down:
      if (position + kPerRow < n) return position + kPerRow;
      // With 20 cells, 15 is in row 1 and 24 does not exist, but row 2 does, so the cursor lands
      // on 19. From row 2 itself it stays.
      return position / kPerRow < (n - 1) / kPerRow ? n - 1 : position;
  }
  return position;
}

int Survival(int position, CursorMove move, const std::function<bool(int)>& occupied) {
  constexpr int kPlaces = kPerRow * kSurvivalRows;
  if (position < 0 || position >= kPlaces) return position;
  switch (move) {
    case CursorMove::Right:
    case CursorMove::Left: {
      const int step = move == CursorMove::Right ? 1 : -1;
      for (int key = ReadingKey(position) + step; key >= 0 && key < kPlaces; key += step)
        if (occupied(FromReadingKey(key))) return FromReadingKey(key);
      return position;
    }
    case CursorMove::Up:
      return position + kPerRow < kPlaces && occupied(position + kPerRow) ? position + kPerRow : position;
    case CursorMove::Down:
      return position >= kPerRow && occupied(position - kPerRow) ? position - kPerRow : position;
  }
  return position;
}

}  // namespace tenfold::CursorStep
