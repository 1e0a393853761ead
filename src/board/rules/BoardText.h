#pragma once
// The saved-board text, written from a board's values: decimal integers
// joined by single commas, one per position from position 0 to the last
// cell, a digit for a live cell, its negative for a cleared one, 0 for a
// position without a cell; the empty text for a board with no cells.
// (board/records/MapSaver.h reads it back.)
#include <cstdint>
#include <span>
#include <string>

namespace tenfold {

// Writes `values` into `out` (which is emptied first).
void WriteBoardText(std::span<const int8_t> values, std::string& out);
std::string BoardText(std::span<const int8_t> values);

}  // namespace tenfold
