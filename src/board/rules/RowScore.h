#pragma once
// What a cell is worth by its row on the boards that score by row (classic,
// easy, the daily deal's and the tutorial's): eight bands, the top five rows
// worth 8, the next ten 7, and so on down to 1 from row 141 on. The band also
// picks the cell's colour from the classic colour table.

#include <array>
#include <cstddef>

namespace tenfold::RowScore {

// Last row (counted from 1) of each band and what its cells are worth.
struct Band {
  int lastRow;
  int score;
};
inline constexpr std::array<Band, 8> kBands = {
    {{5, 8}, {15, 7}, {30, 6}, {50, 5}, {75, 4}, {105, 3}, {140, 2}, {1 << 30, 1}}};

// The band of a row index (row 0 is the top row).
constexpr std::size_t BandOf(int rowIndex) {
  const int r = rowIndex + 1;
  std::size_t band = 0;
  while (band + 1 < kBands.size() && r > kBands[band].lastRow) ++band;
  return band;
}

constexpr int Of(int rowIndex) {
  return kBands[BandOf(rowIndex)].score;
}

}  // namespace tenfold::RowScore
