// The endless rules on EndlessState alone: neighbours, pairs, scores, row
// removal, add numbers, the bomb, the swap, and that every change's undo puts
// the board back exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "board/rules/EndlessState.h"

namespace tenfold::test {
namespace {

std::string Squeeze(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

EndlessState State(const std::string& text, EndlessRules rules = EndlessRules::Classic()) {
  auto state = EndlessState::FromText(Squeeze(text), rules);
  EXPECT_TRUE(state) << text;
  return state.value_or(EndlessState({}, rules));
}

std::vector<int> NeighboursOf(const EndlessState& s, int p) {
  int out[4];
  return {out, out + s.Neighbours(p, out)};
}

struct NeighbourCase {
  const char* name;
  const char* board;
  int position;
  std::vector<int> neighbours;  // forward, backward, down, up
};

class EndlessNeighbours : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(EndlessNeighbours, AreTheFirstLiveCellEachWayThroughClearedOnes) {
  const NeighbourCase& c = GetParam();
  EXPECT_EQ(NeighboursOf(State(c.board), c.position), c.neighbours);
}

INSTANTIATE_TEST_SUITE_P(
    EndlessState, EndlessNeighbours,
    ::testing::Values(
        // Across the end of row 0, looking through cleared cells, and the
        // column below through a cleared cell.
        NeighbourCase{"AcrossARowEnd", "5,-1,-1,-1,-1,-1,-1,-1,-1, -1,-1,6,2,3,4,1,2,3, 7", 0, {11, 18, 18}},
        // The last live cell's forward neighbour is the first (the wrap);
        // the column has no wrap.
        NeighbourCase{"WrapsFromLastToFirst", "1,2,3,4,5,6,7,8,9, 4,-5", 9, {0, 8, 0}},
        NeighbourCase{"TwoLiveCellsFindEachOtherBothWays", "3,-1,-1,7", 0, {3, 3}},
        NeighbourCase{"SameColumnThreeWays", "3,-1,-1,-1,-1,-1,-1,-1,-1, 7", 0, {9, 9, 9}},
        // A cell of the short last row has none below; row 0 none above.
        NeighbourCase{"ShortLastRow", "1,2,3,4,5,6,7,8,9, 1,2", 10, {0, 9, 1}},
        NeighbourCase{"OffTheBoard", "1,2", 5, {}}),
    [](const ::testing::TestParamInfo<NeighbourCase>& info) { return std::string(info.param.name); });

struct PairCase {
  const char* name;
  EndlessRules rules;
  const char* board;
  int a, b;
  bool pair;
};

class EndlessPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(EndlessPairs, NeedNeighboursAndMatchingDigits) {
  const PairCase& c = GetParam();
  const EndlessState s = State(c.board, c.rules);
  EXPECT_EQ(s.IsPair(c.a, c.b), c.pair);
  EXPECT_EQ(s.IsPair(c.b, c.a), c.pair) << "the rule is symmetric";
}

INSTANTIATE_TEST_SUITE_P(
    EndlessState, EndlessPairs,
    ::testing::Values(PairCase{"Equal", EndlessRules::Classic(), "3,3", 0, 1, true},
                      PairCase{"AddUpToTen", EndlessRules::Classic(), "4,6", 0, 1, true},
                      PairCase{"FivesDouble", EndlessRules::Classic(), "5,5", 0, 1, true},
                      PairCase{"NoMatch", EndlessRules::Classic(), "3,4", 0, 1, false},
                      PairCase{"ALiveCellBetween", EndlessRules::Classic(), "3,1,3,1", 0, 2, false},
                      PairCase{"ThroughClearedCells", EndlessRules::Classic(), "3,-3,-3,7,1", 0, 3, true},
                      PairCase{"Diagonal", EndlessRules::Classic(), "1,2,3,4,5,6,7,8,9, 9,1,3", 0, 10, false},
                      PairCase{"AClearedCell", EndlessRules::Classic(), "3,-3,2", 0, 1, false},
                      PairCase{"ItselfNever", EndlessRules::Classic(), "3,-3", 0, 0, false},
                      PairCase{"EasySumBelowTen", EndlessRules::Easy(), "3,4", 0, 1, true},
                      PairCase{"EasyEqualAboveTen", EndlessRules::Easy(), "7,7", 0, 1, true},
                      PairCase{"EasyAboveTen", EndlessRules::Easy(), "6,7", 0, 1, false}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

// A change, what the board and the points must be after it, and that the
// undo gives the board back.
struct ChangeCase {
  const char* name;
  EndlessRules rules;
  std::string board;
  char kind;  // 'p' pair, 'b' bomb, 'a' add, 's' swap
  int a, b;
  std::string after;
  int points, rowPoints, rows;
};

class EndlessChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(EndlessChanges, GiveTheBoardAndPointsAndUndoBack) {
  const ChangeCase& c = GetParam();
  EndlessState s = State(c.board, c.rules);
  const std::string before = s.Text();
  const int live = s.LiveCount();
  EndlessChange change;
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
    case 's':
      change = s.Swap(c.a, c.b);
      break;
  }
  EXPECT_EQ(s.Text(), Squeeze(c.after));
  EXPECT_EQ(change.points, c.points);
  EXPECT_EQ(change.rowPoints, c.rowPoints);
  EXPECT_EQ(change.rowCount, c.rows);
  const int liveNow =
      static_cast<int>(std::count_if(s.Cells().begin(), s.Cells().end(), [](int8_t v) { return v > 0; }));
  EXPECT_EQ(s.LiveCount(), liveNow);
  s.Undo(change);
  EXPECT_EQ(s.Text(), before);
  EXPECT_EQ(s.LiveCount(), live);
}

INSTANTIATE_TEST_SUITE_P(
    EndlessState, EndlessChanges,
    ::testing::Values(
        ChangeCase{"EqualPairScoresItsCells", EndlessRules::Classic(), "3,3,1", 'p', 0, 1, "-3,-3,1", 16, 0,
                   0},
        ChangeCase{"TenPairDoubles", EndlessRules::Classic(), "4,6,1", 'p', 0, 1, "-4,-6,1", 32, 0, 0},
        ChangeCase{"OneEachOnTheDynamicBoard", EndlessRules::Dynamic(), "4,6,1", 'p', 0, 1, "-4,-6,1", 4, 0,
                   0},
        ChangeCase{"AndTwoEqualOnes", EndlessRules::Dynamic(), "3,3,1", 'p', 0, 1, "-3,-3,1", 2, 0, 0},
        // The first cell empties row 0: the rows below move up, and the
        // second is found where it has moved to.
        ChangeCase{"EmptiedRowGoes", EndlessRules::Classic(), "2,-1,-1,-1,-1,-1,-1,-1,-1, 8,4", 'p', 0, 9,
                   "-8,4", 16 * 2 + 80, 80, 1},
        ChangeCase{"EasySumLandsInTheSecond", EndlessRules::Easy(), "3,4,1", 'p', 0, 1, "-3,7,1", 0, 0, 0},
        ChangeCase{"EasySumEarnsOnlyTheRowBonus", EndlessRules::Easy(), "3,-1,-1,-1,-1,-1,-1,-1,-1, 4", 'p',
                   0, 9, "7", 80, 80, 1},
        ChangeCase{"AddCopiesTheLiveDigits", EndlessRules::Classic(), "3,-1,7,7", 'a', 0, 0, "3,-1,7,7,3,7,7",
                   0, 0, 0},
        // The block does not wrap at the board's edge: the centre in column
        // 0 leaves column 8 of the row above alone.
        ChangeCase{"BombBlockStopsAtTheEdge", EndlessRules::Classic(),
                   "1,2,3,4,5,6,7,8,9, 1,2,3,4,5,6,7,8,9, 1,2,3", 'b', 9, 0,
                   "-1,-2,3,4,5,6,7,8,9, -1,-2,3,4,5,6,7,8,9, -1,-2,3", 10 * 8 * 6, 0, 0},
        // Three rows emptied by one bomb: the rows go, they add nothing.
        ChangeCase{"BombEmptiesThreeRows", EndlessRules::Classic(),
                   "1,2,-1,-1,-1,-1,-1,-1,-1, 3,-1,-1,-1,-1,-1,-1,-1,-1, 4,5,6,-1,-1,-1,-1,-1,-1, 9", 'b', 10,
                   0, "9", 10 * 8 * 6, 0, 3},
        ChangeCase{"SwapKeepsEachCellsState", EndlessRules::Classic(), "3,-5,1", 's', 0, 1, "5,-3,1", 0, 0,
                   0}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST(EndlessState, TheFirstCellsRowGoesFirstAndTheSecondIsScoredWhereItMoved) {
  // Rows 0..3 each keep a live 1 at their start; row 4 (worth 8) ends with a
  // 4 and row 5 (worth 7) starts with a 6. Clearing 4 then 6 empties row 4,
  // the 6 moves up into row 4 and empties it in turn: 7 + 8 doubled, then
  // 10 x 8 for each row. Taken the other way round, the 6 goes on row 5.
  std::string board;
  for (int r = 0; r < 4; ++r) board += "1,-1,-1,-1,-1,-1,-1,-1,-1,";
  board += "-1,-1,-1,-1,-1,-1,-1,-1,4, 6,-1,-1,-1,-1,-1,-1,-1,-1, 1";
  EndlessState s = State(board);
  EndlessChange change = s.Pair(44, 45);
  EXPECT_EQ(change.points, 2 * (8 + 7) + 80 + 80);
  EXPECT_EQ(change.rowCount, 2);
  EXPECT_EQ(change.rows[0].start, 36);
  EXPECT_EQ(change.rows[1].start, 36) << "the second row, moved up, goes from the same place";
  s.Undo(change);
  change = s.Pair(45, 44);
  EXPECT_EQ(change.points, 2 * (7 + 8) + 70 + 80);
  EXPECT_EQ(std::vector<int16_t>(change.Cleared().begin(), change.Cleared().end()),
            (std::vector<int16_t>{45, 44}))
      << "cleared cells are named as they stood before the move";
}

TEST(EndlessState, AFullBoardAddsNothing) {
  std::string rows;
  for (int r = 0; r < 180; ++r) rows += (r ? "," : "") + std::string("1,-1,-1,-1,-1,-1,-1,-1,-1");
  EndlessState notYet = State(rows);  // the last cell in row 179
  EXPECT_FALSE(notYet.IsFull());
  EXPECT_TRUE(notYet.Add().Changed());
  EXPECT_TRUE(notYet.IsFull()) << "one more row reaches row 180";
  const std::string full = notYet.Text();
  EXPECT_FALSE(notYet.CanAdd());
  EXPECT_FALSE(notYet.Add().Changed());
  EXPECT_EQ(notYet.Text(), full);

  EndlessState dynamic = State(rows, EndlessRules::Dynamic());
  EXPECT_TRUE(dynamic.IsFull()) << "the dynamic board's limit is row 100";
  EXPECT_FALSE(State("", EndlessRules::Classic()).IsFull() || State("-1", EndlessRules::Classic()).CanAdd());
}

TEST(EndlessState, IllegalChangesChangeNothing) {
  EndlessState s = State("3,4,-5,6");
  const std::string before = s.Text();
  for (EndlessChange change :
       {s.Pair(0, 1), s.Pair(0, 2), s.Pair(0, 9), s.Bomb(-1), s.Bomb(4), s.Swap(1, 1)}) {
    EXPECT_FALSE(change.Changed());
    s.Undo(change);
  }
  EXPECT_EQ(s.Text(), before);
}

TEST(EndlessState, TheTipsPairIsTheFirstInReadingOrder) {
  // 7 at 0 has no partner; the 2 at 1 pairs with the 8 below it (its
  // forward neighbour, the 5, does not) before the 5 pairs with 5.
  EXPECT_EQ(State("7,2,5,1,1,1,1,1,1, 5,8,5").FirstPair(), std::make_pair(1, 10));
  // The wrap counts: the last live cell and the first.
  EXPECT_EQ(State("3,1,4,7").FirstPair(), std::make_pair(0, 3));
  EXPECT_FALSE(State("1,2,1,2").FirstPair());
  // The easy board's sums, when no clearing pair is left.
  const EndlessState easy = State("2,3,9", EndlessRules::Easy());
  EXPECT_FALSE(easy.FirstPair(PairKind::Clearing));
  EXPECT_EQ(easy.FirstPair(PairKind::Sum), std::make_pair(0, 1));
}

TEST(EndlessState, TheKeyTellsBoardsApartAsTheirTextDoes) {
  const std::vector<std::string> boards = {"1,2", "2,1", "-1,2", "1,-2", "1,2,1", "1", "", "9,-9,9"};
  std::set<std::pair<uint64_t, uint64_t>> keys;
  for (const std::string& text : boards) {
    const EndlessState s = State(text);
    EXPECT_EQ(s.Key(), State(s.Text()).Key()) << text;
    keys.insert({s.Key().a, s.Key().b});
  }
  EXPECT_EQ(keys.size(), boards.size());
}

TEST(EndlessState, RemovesARowLeftWithoutALiveCellAndRefusesAnAddWhenFull) {
  EndlessState b = State("1,-2,-3,-4,-5,-6,-7,-8,9, 4,6");
  b.Apply({false, 0, 8});
  EXPECT_EQ(b.Text(), "4,6");
  std::string full;
  for (int p = 0; p < 180 * 9 + 1; ++p) full += (p ? "," : "") + std::string(p % 9 == 0 ? "1" : "-1");
  EndlessState f = State(full);
  EXPECT_FALSE(f.CanAdd()) << "the last cell stands in row 180";
  EXPECT_FALSE(f.IsLegal({true}));
}

TEST(EndlessState, RefusesATextThatIsNotABoard) {
  for (const char* bad : {"1,,2", "0", "10", "a", "1,-0", "1,"})
    EXPECT_FALSE(EndlessState::FromText(bad, EndlessRules::Classic())) << bad;
  EXPECT_TRUE(EndlessState::FromText("", EndlessRules::Classic()));
}

}  // namespace
}  // namespace tenfold::test
