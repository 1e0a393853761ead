#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>

#include "BoardFixture.h"
#include "board/NodeListSort.h"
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

TEST(NumNodeTest, HooksFollowTheSetters) {
  NumNode cell;
  std::vector<std::string> seen;
  cell.OnActive = [&](bool b) { seen.push_back(std::string("active ") + (b ? "1" : "0")); };
  cell.OnSelected = [&](bool b) { seen.push_back(std::string("selected ") + (b ? "1" : "0")); };
  cell.OnTip = [&](bool b) { seen.push_back(std::string("tip ") + (b ? "1" : "0")); };
  cell.OnColor = [&](const Color&) { seen.push_back("colour"); };
  cell.OnIndexChange = [&] { seen.push_back("index"); };
  cell.OnNumberChange = [&](int n) { seen.push_back("number " + std::to_string(n)); };

  cell.SetScore(5);
  EXPECT_EQ(cell.Init({1, 2}, 7, true), &cell);
  EXPECT_EQ(cell.Score, 1);
  EXPECT_EQ(cell.Index, NodeIndex(1, 2));
  const Color red{1, 0, 0, 1};
  cell.SetColor(red);
  cell.SetColor(red);  // unchanged: no notice
  cell.SetIndex(3, 4);
  cell.ChangeNumber(4, true);  // no view: plain change
  cell.SetBoomCenter(true);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"active 1", "selected 0", "tip 0", "colour", "index", "number 4"}));

  FakeCellView view(0);
  view.InitItem(&cell);
  cell.ChangeNumber(6, true);
  EXPECT_EQ(cell.Number, 6);
  EXPECT_EQ(view.animatedNumbers, std::vector<int>{6});
  EXPECT_TRUE(view.numbers.empty());
  view.Uninit();
  EXPECT_EQ(cell.Item, nullptr);
  EXPECT_FALSE(cell.OnNumberChange);
}

TEST(NodeListSortTest, ThreeOrders) {
  NumNode a, b, c;
  a.Init({0, 5}, 1, true);
  b.Init({1, 2}, 1, true);
  c.Init({1, 0}, 1, true);
  std::vector<NumNode*> list{&b, &a, &c};
  std::sort(list.begin(), list.end(), NodeListSort::SortForSave);
  EXPECT_EQ(list, (std::vector<NumNode*>{&a, &c, &b}));
  std::sort(list.begin(), list.end(), NodeListSort::SortForNeighbor);
  EXPECT_EQ(list, (std::vector<NumNode*>{&c, &b, &a}));
  std::stable_sort(list.begin(), list.end(), NodeListSort::SortNodeInOneColumn);
  EXPECT_EQ(list.front(), &a);
}

}  // namespace
}  // namespace tenfold::test

namespace tenfold::test {
namespace {

using RecycledCellTest = BoardTest<Map_Classic>;

// A cell that goes back to the pool while a view still hangs on its hooks must
// come out of the pool unbound, or the next board would drive that view.
TEST_F(RecycledCellTest, CellsComeBackFromThePoolUnbound) {
  Load("1,2,3");
  int stale = 0;
  NumNode* cell = At(2);  // given back last, so handed out first
  cell->OnActive = [&](bool) { ++stale; };
  board->CleanMap();
  NumNode* reused = ObjectPool::Spawn<NumNode>();
  ASSERT_EQ(reused, cell);
  reused->Init(NodeIndex(0, 0), 5, true);
  reused->SetActive(false);
  EXPECT_EQ(stale, 0);
  EXPECT_EQ(reused->Item, nullptr);
  ObjectPool::Recycle<NumNode>(reused);
}

}  // namespace
}  // namespace tenfold::test
