#pragma once
// The board's geometry, the one source for the rules and the views: nine
// cells to a row (a cell's linear position is 9 * row + column), and the side
// of a cell in design units, by which the endless grid, the survival grid, the
// stars and the scroll control lay the board out.

namespace tenfold::Const {

inline constexpr int CountPerLine = 9;

inline constexpr float CellWidth = 60.f;
inline constexpr float CellHeight = 60.f;

}  // namespace tenfold::Const
