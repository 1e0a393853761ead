#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>

#include "BoardFixture.h"
#include "foundation/ObjectPool.h"

namespace tenfold::test {
namespace {

TEST(NodeIndexTest, PositionsTextAndHash) {
  EXPECT_EQ(NodeIndex::SwitchIndex(22), NodeIndex(2, 4));
  EXPECT_EQ(NodeIndex::SwitchIndex(NodeIndex(2, 4)), 22);
  EXPECT_EQ(NodeIndex(2, 4).GetHomeIndex(), NodeIndex(2, 0));
  EXPECT_EQ(NodeIndex::Invalid, NodeIndex(-1, -1));
  EXPECT_EQ(NodeIndex(12, 3).ToString(), "(12,3)");
  EXPECT_EQ(NodeIndex(2, 4).Hash(), static_cast<std::size_t>((31 * 2) ^ 4));
  std::unordered_set<NodeIndex> set{{0, 1}, {1, 0}, {0, 1}};
  EXPECT_EQ(set.size(), 2u);
}

// Cells come back from the pool for new boards: Init leaves nothing of the
// cell's last life (its worth, its marks).
TEST(NumNodeTest, InitGivesAPlainCell) {
  NumNode cell;
  cell.Init({1, 2}, 7, false);
  cell.SetScore(5);
  cell.SetSelected(true);
  cell.SetTip(true);
  cell.SetBoomCenter(true);
  EXPECT_EQ(cell.Init({3, 4}, 6, true), &cell);
  EXPECT_EQ(cell.Index, NodeIndex(3, 4));
  EXPECT_EQ(cell.Number, 6);
  EXPECT_TRUE(cell.IsActive);
  EXPECT_EQ(cell.Score, 1);
  EXPECT_FALSE(cell.IsSelected || cell.IsTip || cell.IsBoomCenter);
}

}  // namespace
}  // namespace tenfold::test

