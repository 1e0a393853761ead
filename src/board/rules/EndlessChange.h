#pragma once
// EndlessChange: what one change of an endless board did, as EndlessState
// reports it and takes it back (Undo). It is all a caller needs to show the
// change: which cells were cleared, which rows went, which digits changed,
// how many cells came, and the points.
//
// Positions: the cells the change names (first, second, cleared) are counted
// on the board as it was before the change. The removed rows are listed in
// the order they went, each at its start as it was when it went (a row going
// moves every later row up by one), so replaying the removals in order on the
// board as it was gives the board as it is.
#include <array>
#include <cstdint>
#include <span>

#include "board/rules/BoardGeometry.h"

namespace tenfold {

struct EndlessRowRemoval {
  int16_t start = 0;                                 // the row's first position when it went
  int8_t count = 0;                                  // its cells: nine, or fewer for a short last row
  std::array<int8_t, Const::CountPerLine> values{};  // the cells, all cleared (negative digits)
};

struct EndlessChange {
  enum class Kind : uint8_t {
    None,  // nothing changed (an illegal or impossible move)
    Pair,  // first and second cleared
    Sum,   // easy rules: first cleared, second took the sum of the two digits
    Add,   // `added` live cells appended after the last one
    Bomb,  // the live cells of the 3 x 3 block around first cleared
    Swap,  // first and second exchanged their digits (each kept its state)
  };
  static constexpr int kMaxRows = 3;  // a bomb's block spans three rows; a pair two

  Kind kind = Kind::None;
  int first = -1;       // pair, sum, swap: the cell selected first; bomb: the centre
  int second = -1;      // pair, sum, swap: the other cell
  int firstDigit = 0;   // the digits of first and second before the change
  int secondDigit = 0;  // (a sum's new digit is their total)
  int added = 0;
  // What the change earns by its cells' worth (a board may multiply it), of
  // which rowPoints for removed rows: 10 x the worth of the cell whose
  // clearing emptied the row.
  int points = 0;
  int rowPoints = 0;
  uint8_t clearedCount = 0;
  std::array<int16_t, 9> cleared{};  // in the order they were cleared
  uint8_t rowCount = 0;
  std::array<EndlessRowRemoval, kMaxRows> rows{};

  bool Changed() const { return kind != Kind::None; }
  std::span<const int16_t> Cleared() const { return {cleared.data(), clearedCount}; }
  std::span<const EndlessRowRemoval> Rows() const { return {rows.data(), rowCount}; }
};

}  // namespace tenfold
