/*
 * Turns cell values into the comma-joined save text in one pass.
 */
#include "board/rules/BoardText.h"

namespace tenfold {

void WriteBoardText(std::span<const int8_t> values, std::string& out) {
  out.clear();
  // Three characters fit the longest entry: comma, minus and digit.
  out.reserve(values.size() * 3);
  for (std::size_t p = 0; p < values.size(); ++p) {
    if (p) out.push_back(',');
    int v = values[p];
    if (v < 0) {
      out.push_back('-');
      v = -v;
    }
    // Works for one digit only, so values must lie within -9 to 9: 5, -3, 0 gives "5,-3,0".
    out.push_back(static_cast<char>('0' + v));
  }
}

std::string BoardText(std::span<const int8_t> values) {
  std::string out;
  WriteBoardText(values, out);
  return out;
}

}  // namespace tenfold
