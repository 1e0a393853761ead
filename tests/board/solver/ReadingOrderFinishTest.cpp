#include "board/solver/ReadingOrderFinish.h"

#include <gtest/gtest.h>

#include "../BoardFixture.h"

namespace tenfold::test {
namespace {

struct FinishCase {
  const char* name;
  const char* board;
  int adds;
  int core;
  bool finishes;
};

class ReadingOrderFinishCases : public ::testing::TestWithParam<FinishCase> {};

// The core and the finish agree with the case worked out by hand, and a
// finish given is legal move by move and clears the board.
TEST_P(ReadingOrderFinishCases, FinishesExactlyWhenTheCoreAllows) {
  const FinishCase& c = GetParam();
  const EndlessState board = EndlessState::FromText(Squeeze(c.board), EndlessRules::Classic()).value();
  std::vector<int> scratch;
  EXPECT_EQ(ReadingOrderCore(board, scratch), c.core);
  const auto moves = ReadingOrderFinish(board, c.adds);
  ASSERT_EQ(moves.has_value(), c.finishes);
  if (!moves) return;
  EndlessState play = board;
  for (const EndlessMove& m : *moves) {
    ASSERT_TRUE(play.IsLegal(m)) << play.Text();
    play.Apply(m);
  }
  EXPECT_TRUE(play.Cleared()) << play.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ReadingOrderFinishCases,
    ::testing::Values(
        // Partners of one class nest: 1 [2 8] 9, 5 5.
        FinishCase{"Nested", "1,2,8,9,5,5", 0, 0, true},
        // Only the wrap joins the 3s once the middle has gone.
        FinishCase{"Wrap", "3,4,6,7", 0, 0, true},
        // The first row empties and goes: the later pairs are named where
        // its removal moved them.
        FinishCase{"RowsMove", "1,9,2,8,3,7,4,6,5, 5,2,2,4,4", 0, 0, true},
        // One digit left: an add brings its partner next to it.
        FinishCase{"OneLeftNoAdd", "1,9,5", 0, 1, false},
        FinishCase{"OneLeftAndAnAdd", "1,9,5", 1, 1, true},
        // Cleared cells between are looked through.
        FinishCase{"ThroughCleared", "2,-5,-5,8,-1,6,4", 0, 0, true},
        // 1 2 1 2: crossing partners, stuck for reading order, adds or not.
        FinishCase{"Crossing", "1,2,1,2", 3, 4, false}),
    [](const ::testing::TestParamInfo<FinishCase>& info) { return std::string(info.param.name); });

// A board whose last row is full cannot take the add the finish needs.
TEST(ReadingOrderFinishTest, NoAddOnAFullBoard) {
  EndlessRules rules = EndlessRules::Classic();
  rules.maxRows = 1;
  const EndlessState board({1, 9, 5, 2, 8, 3, 7, 4, 6, 4}, rules);  // a second row: full
  ASSERT_FALSE(board.CanAdd());
  EXPECT_FALSE(ReadingOrderFinish(board, 3).has_value());
}

}  // namespace
}  // namespace tenfold::test
