// The survival rules on SurvivalState alone: neighbours, falling columns,
// pairs, the bomb, adding numbers, the board text, and every change's undo.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board/rules/SurvivalState.h"

namespace tenfold::test {
namespace {

// A board from rows written top row first ("." for an empty place), the
// form a player sees.
SurvivalState Grid(const std::vector<std::string>& rowsTopFirst) {
  std::vector<int> values(SurvivalState::kPlaces, 0);
  const int rows = static_cast<int>(rowsTopFirst.size());
  for (int i = 0; i < rows; ++i) {
    const int x = rows - 1 - i;
    for (int y = 0; y < static_cast<int>(rowsTopFirst[static_cast<size_t>(i)].size()); ++y) {
      const char c = rowsTopFirst[static_cast<size_t>(i)][static_cast<size_t>(y)];
      if (c != '.') values[static_cast<size_t>(x * 9 + y)] = c - '0';
    }
  }
  return SurvivalState(values);
}

std::vector<std::string> Rows(const SurvivalState& s) {
  int top = 0;
  for (int y = 0; y < 9; ++y) top = std::max(top, s.Height(y));
  std::vector<std::string> out;
  for (int x = top - 1; x >= 0; --x) {
    std::string row;
    for (int y = 0; y < 9; ++y) row += s.Has(x * 9 + y) ? static_cast<char>('0' + s.Digit(x * 9 + y)) : '.';
    out.push_back(row);
  }
  return out;
}

int At(int row, int column) {
  return row * 9 + column;
}

std::vector<int> NeighboursOf(const SurvivalState& s, int place) {
  int out[4];
  return {out, out + s.Neighbours(place, out)};
}

TEST(SurvivalState, NeighboursAreTheColumnsCellsThenReadingOrderWithoutAWrap) {
  const SurvivalState s = Grid({"3.......7",  //
                                "123456789"});
  // Below, above, previous, next.
  EXPECT_EQ(NeighboursOf(s, At(0, 0)), (std::vector<int>{At(1, 0), At(1, 8), At(0, 1)}));
  // The last cell of a row and the first of the row below follow each other.
  EXPECT_EQ(NeighboursOf(s, At(1, 8)), (std::vector<int>{At(0, 8), At(1, 0), At(0, 0)}));
  // The first cell in reading order has no previous one, the last no next:
  // no wrap.
  EXPECT_EQ(NeighboursOf(s, At(1, 0)), (std::vector<int>{At(0, 0), At(1, 8)}));
  EXPECT_EQ(NeighboursOf(s, At(0, 8)), (std::vector<int>{At(1, 8), At(0, 7)}));
  EXPECT_TRUE(NeighboursOf(s, At(2, 0)).empty()) << "an empty place has none";
  EXPECT_TRUE(s.IsPair(At(1, 0), At(1, 8))) << "3 and 7 across the empty places";
  EXPECT_FALSE(s.IsPair(At(1, 0), At(0, 7))) << "no diagonal";
}

struct ChangeCase {
  const char* name;
  std::vector<std::string> board;
  char kind;  // 'p' pair, 'b' bomb, 'a' add
  int a, b;
  std::vector<std::string> after;
  int points;
};

class SurvivalChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(SurvivalChanges, GiveTheBoardAndPointsAndUndoBack) {
  const ChangeCase& c = GetParam();
  SurvivalState s = Grid(c.board);
  const std::vector<int> before = s.Values();
  SurvivalChange change;
  switch (c.kind) {
    case 'p':
      change = s.Pair(c.a, c.b);
      break;
    case 'b':
      change = s.Bomb(c.a);
      break;
    case 'a':
      change = s.Add();
      break;
  }
  EXPECT_EQ(Rows(s), c.after);
  EXPECT_EQ(change.points, c.points);
  s.Undo(change);
  EXPECT_EQ(s.Values(), before);
}

INSTANTIATE_TEST_SUITE_P(
    SurvivalState, SurvivalChanges,
    ::testing::Values(
        // Two cells of one column leave; the cells above drop two rows.
        ChangeCase{"SameColumnFallsTwo",
                   {"9........", "8........", "4........", "4........", "1........"},
                   'p',
                   At(1, 0),
                   At(2, 0),
                   {"9........", "8........", "1........"},
                   2},
        ChangeCase{"AddingUpToTenScoresFour", {"46......."}, 'p', At(0, 0), At(0, 1), {}, 4},
        // Row 0 and column 8: only the places that exist; one point a cell.
        ChangeCase{
            "BombAtTheCorner", {"123456789", "123456789"}, 'b', At(0, 8), 0, {"1234567..", "1234567.."}, 40},
        ChangeCase{"BombFullBlock",
                   {"123456789", "123456789", "123456789", "123456789"},
                   'b',
                   At(1, 4),
                   0,
                   {"123...789", "123...789", "123...789", "123456789"},
                   90},
        // Copies of the bottom cells, left to right, in the lowest free places.
        ChangeCase{
            "AddFillsTheLowestPlaces", {"1........", "23456...."}, 'a', 0, 0, {"161......", "234562345"}, 0}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST(SurvivalState, AddingDoublesTheBoardAndMoreThanHalfIsFull) {
  std::vector<int> values(54, 1);
  SurvivalState half(values);
  EXPECT_FALSE(half.IsFull());
  EXPECT_EQ(half.AddCount(), 54);
  values.push_back(1);
  SurvivalState over(values);
  EXPECT_TRUE(over.IsFull());
  EXPECT_EQ(over.AddCount(), 53) << "the board fills its 108 places";
  over.Add();
  EXPECT_EQ(over.Count(), 108);
  EXPECT_EQ(over.AddCount(), 0);
  EXPECT_FALSE(over.Add().Changed());
}

TEST(SurvivalState, TheDefaultBombCentreIsTheNearestCellToRowOneColumnFour) {
  EXPECT_EQ(Grid({"1.......1", "1.......1"}).DefaultBombCentre(), At(1, 0))
      << "ties: the first in place order";
  EXPECT_EQ(Grid({"12345678."}).DefaultBombCentre(), At(0, 4));
  EXPECT_EQ(SurvivalState().DefaultBombCentre(), -1);
}

TEST(SurvivalState, ASavedBoardWithAGapLetsItsCellsFall) {
  // Place 0 empty, a cell at row 2 over an empty row 1, a value past the grid.
  std::vector<int> values(110, 0);
  values[1] = 4;
  values[At(2, 0)] = -3;
  values[109] = 5;
  SurvivalLoad load;
  const SurvivalState s(values, &load);
  EXPECT_TRUE(load.fell);
  EXPECT_EQ(load.dropped, 1);
  EXPECT_EQ(s.Text(), "3,4") << "every cell live, each column without a gap";
  EXPECT_EQ(Grid({".5"}).Text(), "0,5") << "an empty place before the last cell writes 0";
}

TEST(SurvivalState, PlaceAfterFollowsTheFall) {
  SurvivalState s = Grid({"7........", "3........", "7........", "3........"});
  const SurvivalChange change = s.Pair(At(0, 0), At(1, 0));
  EXPECT_EQ(change.PlaceAfter(At(0, 0)), -1);
  EXPECT_EQ(change.PlaceAfter(At(3, 0)), At(1, 0));
  EXPECT_EQ(change.PlaceAfter(At(0, 1)), At(0, 1));
}

// The boards follow a fall column by column: RowsAfter must say what
// PlaceAfter says for every place, and Columns name every column that fell.
TEST(SurvivalState, RowsAfterIsPlaceAfterForAWholeColumn) {
  SurvivalState pairBoard = Grid({"7........", "3........", "7........", "3........"});
  SurvivalState bombBoard = Grid({"123456789", "987654321", "123456789", "987654321"});
  const SurvivalChange changes[] = {pairBoard.Pair(At(0, 0), At(1, 0)), bombBoard.Bomb(At(1, 4))};
  for (const SurvivalChange& change : changes) {
    ASSERT_TRUE(change.Changed());
    for (int y = 0; y < 9; ++y) {
      std::array<int8_t, kSurvivalRows> rows{};
      change.RowsAfter(y, rows);
      bool fell = false;
      for (int x = 0; x < kSurvivalRows; ++x) {
        const int after = change.PlaceAfter(At(x, y));
        EXPECT_EQ(rows[static_cast<size_t>(x)], after < 0 ? -1 : after / 9) << "row " << x << " column " << y;
        fell = fell || after != At(x, y);
      }
      EXPECT_EQ((change.Columns() >> y & 1u) != 0, fell) << "column " << y;
    }
  }
}

TEST(SurvivalState, RemoveTakesCellsOffForGood) {
  SurvivalState s = Grid({"12.......", "34......."});
  const int places[] = {At(0, 0), At(1, 0), At(1, 0), At(5, 5)};
  s.Remove(places);
  EXPECT_EQ(Rows(s), (std::vector<std::string>{".2.......", ".4......."}));
}

}  // namespace
}  // namespace tenfold::test
