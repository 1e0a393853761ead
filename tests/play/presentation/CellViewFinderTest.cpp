// Finding the view of a board position as a finger would: on a long classic
// board a far position has no view until it is scrolled into sight, a
// position already in sight does not move the rows, and positions the board
// lacks are refused with the reason; the survival board's places map to its
// views directly.
#include <gtest/gtest.h>

#include <vector>

#include "PresentationTestSupport.h"
#include "board/Map_Classic.h"
#include "board/Map_Survival.h"
#include "board/NumNode.h"
#include "engine/scene/ScrollView.h"
#include "play/presentation/CellViewFinder.h"
#include "play/presentation/NumItem.h"
#include "uikit/UIDynamic.h"

namespace tenfold {
namespace {

using presentation_test::PresentationTest;

class CellViewFinderTest : public PresentationTest {
 protected:
  void StartClassic(int cells) {
    LoadThemeScene();
    LevelManager& level = LevelManager::Instance();
    level.SetMode(EGameMode::Classic);
    std::vector<int> values;
    for (int i = 0; i < cells; ++i) values.push_back(i * 7 % 9 + 1);
    level.ResetCurMapFixed(values);
    level.LevelStart();
    Step();
    grid = dynamic_cast<UIDynamic*>(level.Map_Classic->imgParent);
    ASSERT_NE(grid, nullptr);
  }
  bool InSight(const Node& view) const {
    const Rect cell = view.WorldRect();
    return Rect::Intersect(cell, grid->ScrollRect()->Viewport()->WorldRect()) == cell;
  }

  UIDynamic* grid = nullptr;
};

TEST_F(CellViewFinderTest, AFarPositionIsScrolledIntoSightAndItsViewShowsThatCell) {
  StartClassic(360);
  const int far = 300;
  std::string why;
  EXPECT_EQ(CellViewFinder::ViewOf(far, why), nullptr) << "40 rows are more than the grid builds";
  EXPECT_EQ(why, "the cell at position 300 has no view");

  ASSERT_TRUE(CellViewFinder::Reveal(far, why)) << why;
  Step();
  Node* view = CellViewFinder::ViewOf(far, why);
  ASSERT_NE(view, nullptr) << why;
  EXPECT_TRUE(InSight(*view));
  ASSERT_NE(view->GetComponent<NumItem>(), nullptr);
  EXPECT_EQ(view->GetComponent<NumItem>()->GetNumNode(), LevelManager::Instance().Map_Classic->NodeList[far]);

  // A position in sight already leaves the rows where they are.
  const float offset = grid->ScrollOffset();
  ASSERT_TRUE(CellViewFinder::Reveal(far + 1, why));
  EXPECT_FLOAT_EQ(grid->ScrollOffset(), offset);
  // Back to the top.
  ASSERT_TRUE(CellViewFinder::Reveal(4, why));
  Step();
  view = CellViewFinder::ViewOf(4, why);
  ASSERT_NE(view, nullptr) << why;
  EXPECT_TRUE(InSight(*view));
}

TEST_F(CellViewFinderTest, PositionsTheBoardLacksAreRefusedWithTheReason) {
  std::string why;
  EXPECT_FALSE(CellViewFinder::Reveal(0, why));
  EXPECT_EQ(why, "no board is current");

  StartClassic(27);
  for (int position : {27, -1}) {
    why.clear();
    EXPECT_FALSE(CellViewFinder::Reveal(position, why));
    EXPECT_EQ(why, "the board has 27 cells, none at position " + std::to_string(position));
    EXPECT_EQ(CellViewFinder::ViewOf(position, why), nullptr);
  }
}

TEST_F(CellViewFinderTest, TheSurvivalBoardsPlacesMapToTheirViews) {
  LoadThemeScene();
  LevelManager& level = LevelManager::Instance();
  level.SetMode(EGameMode::Survival);
  std::vector<int> values(27, 0);
  values[0] = 3;  // row 0 (the bottom), column 0
  values[1] = 5;  // row 0, column 1
  values[9] = 4;  // row 1, column 0
  level.Map_Survival->Init(values, true);
  Step();
  std::string why;
  for (int position : {1, 9}) {
    ASSERT_TRUE(CellViewFinder::Reveal(position, why)) << why;
    Node* view = CellViewFinder::ViewOf(position, why);
    ASSERT_NE(view, nullptr) << why;
    EXPECT_EQ(view->GetComponent<NumItem>()->GetNumNode(),
              level.Map_Survival->NodeAt(NodeIndex::SwitchIndex(position)));
  }
  EXPECT_FALSE(CellViewFinder::Reveal(10, why));
  EXPECT_EQ(why, "the board has no cell at position 10");
}

}  // namespace
}  // namespace tenfold
