#pragma once
// Where the board's keyboard cursor goes on an arrow key, by the rules'
// reading order.
//
// The endless boards are one list nine to a row: left and right step through
// it and wrap from the last cell to the first and back, as neighbours do;
// up and down keep the column and stop at its ends (columns do not wrap).
// Down into a last row too short for the column lands on the last cell.
//
// The survival board is a grid of places, row 0 at the bottom, whose columns
// fall without gaps: left and right walk its reading order (top row first,
// left to right, skipping empty places) and stop at its ends, since that
// order does not wrap; up and down move to the place above or below in the
// column when a cell stands there.
//
// Positions are 9 * row + column; a step that cannot be taken stays.
#include <functional>

namespace tenfold {

enum class CursorMove { Left, Right, Up, Down };

namespace CursorStep {

int Endless(int position, CursorMove move, int cellCount);
// `occupied(position)` tells where a cell stands.
int Survival(int position, CursorMove move, const std::function<bool(int)>& occupied);

}  // namespace CursorStep
}  // namespace tenfold
