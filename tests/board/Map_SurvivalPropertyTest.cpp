// Random play on the survival board against its invariants: after every move the
// columns are gap-free, the place map and the cell list agree, no cell stands above
// row 11, every cell has its view, and the saved text brings back the same board;
// undoing every move restores the opening exactly.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "SurvivalFixture.h"
#include "board/records/MapSaver.h"

namespace tenfold::test {
namespace {

class SurvivalRandomPlayTest : public SurvivalTest {
 protected:
  // Lists the legal merges by asking the board's own Judge about each cell and its neighbours. The
  // pointers refer to the current cells, so the list is rebuilt before each merge.
  std::vector<std::pair<NumNode*, NumNode*>> Pairs() {
    std::vector<std::pair<NumNode*, NumNode*>> pairs;
    for (NumNode* cell : board->NodeList) {
      for (NumNode* other : board->GetNeighbors(cell->Index)) {
        if (board->Judge(cell, other)) pairs.emplace_back(cell, other);
      }
    }
    return pairs;
  }

  ::testing::AssertionResult SavedTextRestoresTheBoard() {
    const auto values = MapSaver::ParseBoardText(Saved());
    if (!values) return ::testing::AssertionFailure() << "saved text does not parse";
    int cells = 0;
    for (std::size_t p = 0; p < values->size(); ++p) {
      const NumNode* cell = board->NodeAt(NodeIndex::SwitchIndex(static_cast<int>(p)));
      const int expected = cell != nullptr ? cell->Number : 0;
      if ((*values)[p] != expected) return ::testing::AssertionFailure() << "position " << p << " differs";
      cells += (*values)[p] != 0 ? 1 : 0;
    }
    // The loop sees only positions that the text covers. If 27 values were saved for 28 cells,
    // each could match and only this count would show the loss.
    if (cells != static_cast<int>(board->NodeList.size())) {
      return ::testing::AssertionFailure()
             << "saved " << cells << " of " << board->NodeList.size() << " cells";
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(SurvivalRandomPlayTest, EveryMoveKeepsTheBoardWholeAndUndoAllRestoresTheOpening) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    // A fixed seed per round replays the same opening and moves, so the seed and step in a failure
    // message are enough to reproduce it.
    std::mt19937 rng(seed);
    std::vector<int> opening(27);
    for (int& v : opening) v = static_cast<int>(rng() % 9) + 1;
    board->Init(opening, true);
    // The undo stack must start empty, or its count could not equal the moves made below.
    Cmds().Clear();
    const auto start = Picture(*board);

    int moves = 0;
    for (int step = 0; step < 60; ++step) {
      // Of ten values, five merge, two boom, two spawn and one undoes.
      const unsigned kind = rng() % 10;
      if (kind < 5) {
        const auto pairs = Pairs();
        // Skipping also avoids a remainder by zero in the pick below. Nothing changed, so the
        // checks are skipped too.
        if (pairs.empty()) continue;
        const auto [a, b] = pairs[rng() % pairs.size()];
        board->Merge(a, b);
        ++moves;
      } else if (kind < 7) {
        if (board->NodeList.empty()) continue;
        board->Boom(board->NodeList[rng() % board->NodeList.size()]);
        ++moves;
      } else if (kind < 9) {
        if (board->NodeList.empty() || board->NodeList.size() >= 108) continue;
        board->SpawnNewNodes();
        ++moves;
      } else {
        if (!Cmds().CanUndo()) continue;
        board->Undo();
        // An undo takes one command off the stack, so the tally falls with it.
        --moves;
      }
      ASSERT_TRUE(SurvivalConsistent(*board)) << "seed " << seed << " step " << step;
      ASSERT_TRUE(SavedTextRestoresTheBoard()) << "seed " << seed << " step " << step;
    }
    EXPECT_EQ(Cmds().Count(), moves);
    while (Cmds().CanUndo()) board->Undo();
    EXPECT_EQ(Picture(*board), start) << "seed " << seed;
    // Undo must give back the score and merge statistics as well as the cells.
    EXPECT_EQ(board->GetMapSaver().CurScore(), 0) << "seed " << seed;
    EXPECT_EQ(board->GetMapSaver().Statistic().TotalMerge.Value(), 0) << "seed " << seed;
    EXPECT_TRUE(SurvivalConsistent(*board));
    board->CleanMap();
  }
}

}  // namespace
}  // namespace tenfold::test
