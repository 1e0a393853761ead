#pragma once
// SurvivalState: the rules of the survival board, a fixed grid of 12 rows by 9
// columns in which digits stand in columns and fall. A place is x * 9 + y with
// x the row counted from the bottom (0..11) and y the column (0..8). Every
// column is filled from the bottom without a gap.
//
// Neighbours of a cell: the cells directly below and above it, then the cells
// just before and after it in reading order (top row first, left to right,
// skipping empty places; no wrap). Two neighbours pair when their digits are
// equal or add up to 10. A cleared cell leaves the board and the cells above
// it fall one row. Every cell is worth 1: a pair earns 2, or 4 when its digits
// add up to 10; a bomb 10 for each cell of the 3 x 3 block it clears.
//
// Adding numbers copies the first cells in place order (bottom row first, left
// to right) into the lowest free places, row by row, doubling the board up to
// its 108 places. More than 54 cells make the board full: adding numbers then
// loses the game (the board still doubles). An empty board is won.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "board/rules/BoardGeometry.h"

namespace tenfold {

// The rows of the survival board, row 0 at the bottom.
inline constexpr int kSurvivalRows = 12;

struct SurvivalCell {
  int8_t place = 0;
  int8_t digit = 0;
};

// What one change of the survival board did, as SurvivalState reports it and
// takes it back.
struct SurvivalChange {
  enum class Kind : uint8_t {
    None,  // nothing changed
    Pair,  // first and second left the board
    Bomb,  // the cells of the 3 x 3 block around first left the board
    Add,   // `addedCount` cells came, at the places listed
    Swap,  // first and second exchanged their digits
  };
  static constexpr int kMaxAdded = 54;

  Kind kind = Kind::None;
  int first = -1;   // pair, swap: the cell selected first; bomb: the centre
  int second = -1;  // pair, swap: the other cell
  int points = 0;
  // The cells that left, in the order they left; each place is where the cell
  // stood as it left, which (the higher ones of a column leaving first) is
  // where it stood before the change.
  uint8_t removedCount = 0;
  std::array<SurvivalCell, 9> removed{};
  uint8_t addedCount = 0;
  std::array<int8_t, kMaxAdded> added{};  // places of the new cells, in place order

  bool Changed() const { return kind != Kind::None; }
  std::span<const SurvivalCell> Removed() const { return {removed.data(), removedCount}; }
  std::span<const int8_t> Added() const { return {added.data(), addedCount}; }
  // Where a cell that stood at `place` before the change stands after it
  // (cells above a removed one fall); -1 for a cell that left.
  int PlaceAfter(int place) const;
  // The columns a pair or a bomb took cells from, a bit each (1 << column):
  // a cell of any other column stands where it stood.
  uint16_t Columns() const;
  // For each row of `column`, the row its cell stands at after the change
  // (-1 for a cell that left): PlaceAfter for a whole column at once.
  void RowsAfter(int column, std::array<int8_t, kSurvivalRows>& rows) const;
};

// Where a cell standing at `place` stands once the cells at `removed` have
// left the board (the cells above a removed one fall); -1 when it is one of them.
int PlaceAfterRemoving(std::span<const int8_t> removed, int place);

// What building a board from saved values had to mend.
struct SurvivalLoad {
  int dropped = 0;    // values beyond the 108 places
  bool fell = false;  // cells above a gap in their column fell into it
};

class SurvivalState {
 public:
  static constexpr int kRows = kSurvivalRows;
  static constexpr int kColumns = Const::CountPerLine;
  static constexpr int kPlaces = kRows * kColumns;
  static constexpr int kFullCount = 54;

  SurvivalState() = default;
  // One value per place, 0 for an empty one (the sign of a value is not
  // read: every survival cell is live).
  explicit SurvivalState(std::span<const int> values, SurvivalLoad* load = nullptr);

  static bool OnGrid(int place) { return place >= 0 && place < kPlaces; }
  int Digit(int place) const { return OnGrid(place) ? _digit[static_cast<std::size_t>(place)] : 0; }
  bool Has(int place) const { return Digit(place) != 0; }
  int Height(int column) const { return _height[static_cast<std::size_t>(column)]; }
  int Count() const { return _count; }
  bool Cleared() const { return _count == 0; }
  bool IsFull() const { return _count > kFullCount; }

  // ---- neighbours and pairs --------------------------------------------------
  // -1 where there is none.
  int Below(int place) const;
  int Above(int place) const;
  int Previous(int place) const;
  int Next(int place) const;
  // In the order below, above, previous, next; answers their count (0 for an
  // empty place).
  int Neighbours(int place, int out[4]) const;
  bool IsPair(int a, int b) const;
  bool HasPair() const;
  // The pair the tip shows: the first cell in place order with a pairing
  // neighbour, in neighbour order.
  std::optional<std::pair<int, int>> FirstPair() const;
  // The cell nearest to row 1, column 4 (ties: the first in place order), or
  // -1 on an empty board.
  int DefaultBombCentre() const;
  // The cells a bomb on `centre` clears, row by row, left to right.
  int BombBlock(int centre, int out[9]) const;

  // ---- changes -----------------------------------------------------------------
  // Each answers what it did (Kind::None when nothing: an illegal pair, a
  // centre without a cell, an add on a board with no free place); Undo takes
  // back exactly that, newest first.
  SurvivalChange Pair(int first, int second);
  SurvivalChange Bomb(int centre);
  // How many cells adding numbers brings: min(2n, 108) - n.
  int AddCount() const;
  // Copies of the first AddCount() cells in place order.
  SurvivalChange Add();
  // These digits instead of copies (exactly AddCount() of them, 1..9).
  SurvivalChange Add(std::span<const int8_t> digits);
  SurvivalChange Swap(int first, int second);
  void Undo(const SurvivalChange& change);
  // Takes the cells at these places off the board for good (the higher ones
  // of a column first, so the places stay valid); empty places are skipped.
  // Answers the places that were taken, in place order.
  std::vector<int8_t> Remove(std::span<const int> places);

  // One value per place up to the last occupied one, 0 for an empty place
  // (the saved board's form).
  std::span<const int8_t> Digits() const;
  std::vector<int> Values() const;
  std::string Text() const;

 private:
  void RemoveAt(int place);
  void InsertAt(int place, int digit);
  // Removes the cells at `places` column by column, each column from the top
  // down, listing them in `change`.
  void RemoveListed(const int* places, int count, SurvivalChange& change);

  std::array<int8_t, kPlaces> _digit{};
  std::array<int8_t, kColumns> _height{};
  int _count = 0;
};

}  // namespace tenfold
