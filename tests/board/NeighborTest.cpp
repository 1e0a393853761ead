#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/core/Log.h"
#include "foundation/ObjectPool.h"

namespace tenfold::test {
namespace {

using NeighborTest = BoardTest<Map_Classic>;

std::vector<int> Positions(const NodeList_t& list) {
  std::vector<int> out;
  for (const NumNode* c : list) out.push_back(c->Index.Position());
  return out;
}

struct NeighborCase {
  const char* name;
  const char* board;
  int position;
  std::vector<int> expected;  // forward, backward, down, up
};

const char* kFull =
    "1,2,3,4,5,6,7,8,9,"
    "2,3,4,6,7,8,9,1,2,"
    "3,4,6,7,8,9,1,2,3";

TEST_F(NeighborTest, FirstActiveCellInEachDirection) {
  const std::vector<NeighborCase> cases = {
      {"inner cell", kFull, 10, {11, 9, 19, 1}},
      {"first cell wraps backward to the last", kFull, 0, {1, 26, 9}},
      {"last cell wraps forward to the first", kFull, 26, {0, 25, 17}},
      {"forward skips cleared cells across the row end",
       "1,2,3,4,5,6,7,-8,-9, -1,-2,3,4,5,6,7,8,9",
       6,
       {11, 5, 15}},
      {"backward skips cleared cells across the row end",
       "1,2,3,4,5,6,7,-8,-9, -1,-2,3,4,5,6,7,8,9",
       11,
       {12, 6, 2}},
      {"column skips cleared cells", "1,2,3,4,5,6,7,8,9, 1,-2,3,4,5,6,7,8,9, 1,2,3", 1, {2, 0, 19}},
      {"last active wraps to first active",
       "-1,-2,-3,4,5,6,7,8,9, 1,2,3,4,5,6,7,8,9, 1,2,3,4,-5,-6,-7",
       21,
       {3, 20, 12}},
      {"nothing below in a short last row", "1,2,3,4,5,6,7,8,9, 1,2,3,4,5,6,7,8,9, 1,2,3", 12, {13, 11, 3}},
      {"top and bottom of a column are no neighbours across active cells", kFull, 18, {19, 17, 9}},
      {"two active cells list each other twice",
       "-1,-2,3,-4,-5,-6,-7,-8,-9, -1,-1,-1,-1,-1,-1,-1,7,-1",
       2,
       {16, 16}},
      {"a single active cell has none", "-1,-2,3,-4,-5", 2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.board);
    EXPECT_EQ(Positions(board->GetNeighbors(NodeIndex::SwitchIndex(c.position))), c.expected);
  }
}

TEST_F(NeighborTest, DiagonalCellsAreNeverNeighbours) {
  // 5 at (0,0) and (1,1): diagonal, with active cells between in every direction.
  Load("5,1,2,1,2,1,2,1,2, 1,5,1,2,1,2,1,2,1");
  const auto neighbors = Positions(board->GetNeighbors({1, 1}));
  EXPECT_EQ(std::count(neighbors.begin(), neighbors.end(), 0), 0);
  EXPECT_FALSE(board->Judge(At(10), At(0)));
  EXPECT_FALSE(board->IsCanMerge());
}

TEST_F(NeighborTest, RelationIsSymmetric) {
  Load("1,-2,3,-4,5,6,-7,8,9, -1,2,-3,-4,5,-6,7,-8,9, 1,-2,3,4,-5,6,-7,8");
  const int n = static_cast<int>(board->NodeList.size());
  for (int a = 0; a < n; ++a) {
    if (!At(a)->IsActive) continue;
    for (int b : Positions(board->GetNeighbors(NodeIndex::SwitchIndex(a)))) {
      const auto back = Positions(board->GetNeighbors(NodeIndex::SwitchIndex(b)));
      EXPECT_NE(std::find(back.begin(), back.end(), a), back.end()) << a << " -> " << b;
    }
  }
}

TEST_F(NeighborTest, OffBoardCoordinateLogsAndHasNone) {
  Load(kFull);
  Log::ScopedCapture log;
  EXPECT_TRUE(board->GetNeighbors({3, 0}).empty());
  EXPECT_TRUE(board->GetNeighbors({-1, -1}).empty());
  EXPECT_EQ(log.Lines(LogLevel::Error), (std::vector<std::string>{"GetNeighbors listIndex >= NodeList.Count",
                                                                  "GetNeighbors listIndex < 0"}));
}

TEST_F(NeighborTest, CacheHoldsUntilTheNextChange) {
  Load(kFull);
  const NodeList_t* first = &board->GetNeighbors({1, 1});
  board->PreWarmNode({0, 0});
  EXPECT_EQ(&board->GetNeighbors({1, 1}), first);
  const auto idleBefore = ObjectPool::IdleCount<NodeList_t>();

  // Clearing cells 11 and 12 changes what cell 10 sees; the cached lists go
  // back to the pool.
  board->Merge(At(11), At(12));
  EXPECT_EQ(ObjectPool::IdleCount<NodeList_t>(), idleBefore + 2);
  EXPECT_EQ(Positions(board->GetNeighbors({1, 1})), (std::vector<int>{13, 9, 19, 1}));
}

}  // namespace
}  // namespace tenfold::test
