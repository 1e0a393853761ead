// The keyboard cursor's steps over both kinds of board, as tables of
// (from, key, to) on small boards drawn in the comments.
#include "play/input/CursorStep.h"

#include <gtest/gtest.h>

#include <set>

namespace tenfold {
namespace {

struct Step {
  int from;
  CursorMove move;
  int to;
};
constexpr CursorMove L = CursorMove::Left, R = CursorMove::Right, U = CursorMove::Up, D = CursorMove::Down;

TEST(CursorStepTest, EndlessBoardsWrapInReadingOrderAndKeepTheColumn) {
  // 22 cells: rows 0 and 1 full, row 2 holds positions 18 to 21.
  const Step steps[] = {
      {0, R, 1},   {8, R, 9},    {21, R, 0},  // along the row, into the next, from the last to the first
      {0, L, 21},  {9, L, 8},                 // and back
      {4, D, 13},  {10, D, 19},               // down the column
      {3, U, 3},   {13, U, 4},                // the top row stops
      {19, D, 19},                            // the last row stops
      {16, D, 21},                            // a short last row: onto its last cell
      {40, R, 21},                            // a place beyond the board (rows went): the last cell
  };
  for (const Step& s : steps)
    EXPECT_EQ(CursorStep::Endless(s.from, s.move, 22), s.to) << s.from << " move " << static_cast<int>(s.move);
  EXPECT_EQ(CursorStep::Endless(0, R, 1), 0) << "one cell: wrapping comes back to it";
  EXPECT_EQ(CursorStep::Endless(3, D, 0), 3) << "an empty board: nowhere to go";
}

TEST(CursorStepTest, TheSurvivalBoardWalksItsReadingOrderWithoutWrapping) {
  // Row 0 (bottom): columns 0 to 8 full; row 1: columns 0 and 4; row 2: column 4.
  //   row 2: . . . . x . . . .      positions 22
  //   row 1: x . . . x . . . .      positions  9, 13
  //   row 0: x x x x x x x x x      positions  0 to 8
  const std::set<int> cells = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 22};
  const auto occupied = [&cells](int p) { return cells.count(p) > 0; };
  const Step steps[] = {
      {22, R, 9},  {9, R, 13}, {13, R, 0}, {0, R, 1},  // top row first, left to right, skipping gaps
      {8, R, 8},                                       // the end of the order stays
      {22, L, 22}, {0, L, 13}, {9, L, 22},             // and back, the start stays
      {4, U, 13},  {13, U, 22}, {22, U, 22},           // up the column while cells stand there
      {5, U, 5},   {22, D, 13}, {0, D, 0},             // an empty place above, the bottom row
  };
  for (const Step& s : steps)
    EXPECT_EQ(CursorStep::Survival(s.from, s.move, occupied), s.to) << s.from << " move " << static_cast<int>(s.move);
}

}  // namespace
}  // namespace tenfold
