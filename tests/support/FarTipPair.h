#pragma once
// A long classic board whose only pair the tip finds lies 28 rows apart, too
// far for both cells to fit on the screen: sixty rows with one live cell each
// (1, 2, 4 in turn, never in column 4, so none of them pair), the 3 and the 7
// alone in column 4, and, found later by the tip's search, two 5s side by side
// in the last row. Header-only.
#include <string>
#include <vector>

namespace tenfold::far_tip_pair {

inline constexpr int kRows = 60;
inline constexpr int kFirst = 2 * 9 + 4;     // the 3
inline constexpr int kPartner = 30 * 9 + 4;  // the 7
inline constexpr int kEndPair = 59 * 9 + 4;  // the first of the two 5s

inline std::vector<int> Cells() {
  const int columns[8] = {0, 1, 2, 3, 5, 6, 7, 8};
  const int digits[3] = {1, 2, 4};
  std::vector<int> cells;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < 9; ++c) {
      int v = -((r + c) % 9 + 1);
      if (c == columns[r % 8]) v = digits[r % 3];
      if (c == 4 && r == 2) v = 3;
      if (c == 4 && r == 30) v = 7;
      if ((c == 4 || c == 5) && r == kRows - 1) v = 5;
      cells.push_back(v);
    }
  return cells;
}

// The saved-board text of Cells().
inline std::string Text() {
  std::string out;
  for (int v : Cells()) out += (out.empty() ? "" : ",") + std::to_string(v);
  return out;
}

}  // namespace tenfold::far_tip_pair
