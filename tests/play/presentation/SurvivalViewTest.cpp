// The survival views on the default theme's scene: the grid's scale for the
// screen's shape, where places lie, the board taking the grid's scale, new
// numbers dropping in from 40 units above, falling columns sliding in 0.2 s,
// views going back to the pool hidden and untouchable, and the frame fitted
// to the grid.
#include <gtest/gtest.h>

#include <vector>

#include "PresentationTestSupport.h"
#include "board/Map_Survival.h"
#include "board/cmd/MapCmdManager.h"
#include "board/NumNode.h"
#include "engine/scene/Group.h"
#include "play/presentation/NumItem_Survival.h"
#include "play/presentation/Placement.h"
#include "play/presentation/SurvivalBgFixed.h"
#include "play/presentation/SurvivalGrid.h"

namespace tenfold {
namespace {

using presentation_test::PresentationTest;

// Between a height to width ratio of 16:9 and 2 the scale grows in a straight line from the grid
// scale to 1, and outside that span it is held at the nearer end. The middle case, (1.778 + 2) / 2
// = 1.889, lies halfway and so gives (0.8 + 1) / 2 = 0.9.
TEST(SurvivalGridScale, GrowsFromTheGridScaleOnWideScreensToFullSizeOnTallOnes) {
  struct Case {
    float ratio;
    float expected;
  };
  const float wide = 16.f / 9.f;
  for (const Case& c :
       {Case{1.5f, 0.8f}, Case{wide, 0.8f}, Case{(wide + 2.f) / 2.f, 0.9f}, Case{2.f, 1.f}, Case{2.4f, 1.f}})
    EXPECT_NEAR(SurvivalGrid::ScaleFor(c.ratio, 0.8f), c.expected, 1e-5f) << "ratio " << c.ratio;
}

class SurvivalViewTest : public PresentationTest {
 protected:
  void SetUp() override {
    LoadThemeScene();
    Node* node = scene.Find("/Map_Survival/MapGrid");
    ASSERT_NE(node, nullptr);
    grid = node->GetComponent<SurvivalGrid>();
    ASSERT_NE(grid, nullptr);
    board = LevelManager::Instance().Map_Survival;
    ASSERT_NE(board, nullptr);
    LevelManager::Instance().SetMode(EGameMode::Survival);
    // Moves are done on the game's board.
    MapCmdManager::Instance().CurMap = board;
  }
  // The result is null when the cell has no view or a view of another kind.
  NumItem_Survival* ViewOf(NumNode* cell) const { return dynamic_cast<NumItem_Survival*>(board->ViewOf(cell)); }
  static Vec2 At(NumItem_Survival* view) { return Placement::PivotLocal(view->GetNode()); }

  SurvivalGrid* grid = nullptr;
  Map_Survival* board = nullptr;
};

TEST_F(SurvivalViewTest, PlacesCountFromTheBottomLeftAndTheBoardTakesTheGridScale) {
  const float w = grid->NodeWidth;
  const Vec2 size = grid->GetNode().Size();
  EXPECT_EQ(grid->StartPos(), (Vec2{-size.x / 2 + w / 2, -size.y / 2 + w / 2}));
  // An index is row first, then column: {2, 3} lies 3 widths to the right of the start and 2
  // widths above it.
  EXPECT_EQ(grid->GetPositionByIndex({2, 3}), (grid->StartPos() + Vec2{3 * w, 2 * w}));
  EXPECT_FLOAT_EQ(grid->Scale(), grid->GridScale) << "a 720 x 1280 screen is exactly 16:9";
  EXPECT_FLOAT_EQ(grid->GetNode().Transform().localScale.x, grid->Scale());
  EXPECT_FLOAT_EQ(board->MapScale, grid->Scale());
}

TEST_F(SurvivalViewTest, NewCellsDropInFromFortyAboveAndAFallingColumnSlidesInAFifthOfASecond) {
  // Column 0 holds 1, 9, 3 from the bottom; column 1 holds a 4.
  std::vector<int> values(27, 0);
  // Values run row by row from the bottom, nine to a row, and 0 leaves a place empty: index 18 is
  // row 2 of column 0 and index 1 is row 0 of column 1.
  values[0] = 1;
  values[9] = 9;
  values[18] = 3;
  values[1] = 4;
  board->Init(values, true);
  NumNode* top = board->NodeAt(2, 0);
  ASSERT_NE(top, nullptr);
  NumItem_Survival* view = ViewOf(top);
  ASSERT_NE(view, nullptr);
  const Vec2 place = grid->GetPositionByIndex({2, 0});
  EXPECT_NEAR(At(view).y - place.y, 40.f, 0.01f) << "drops in from 40 units above";
  // 6 frames are half of the 0.2 s drop, so half of the 40 units remain. The next 7 frames bring
  // the total to 0.217 s, past its end.
  Run(0.1f);
  EXPECT_NEAR(At(view).y - place.y, 20.f, 0.5f) << "at constant speed";
  Run(0.12f);
  EXPECT_EQ(At(view), place);
  EXPECT_FALSE(view->IsMoving());

  // Clear the two cells under it: it falls two rows, sliding there in 0.2 s.
  NumItem_Survival* lowView = ViewOf(board->NodeAt(0, 0));
  // 1 and 9 make ten and clear together. The lower view is fetched before this call because
  // afterwards the cell no longer leads to it.
  board->Merge(board->NodeAt(0, 0), board->NodeAt(1, 0));
  // The same NumNode moves down to row 0; no new one is made for the place.
  ASSERT_EQ(board->NodeAt(0, 0), top);
  EXPECT_EQ(At(view), place) << "it starts from where it stood";
  Run(0.1f);
  EXPECT_NEAR(At(view).y, (place.y + grid->GetPositionByIndex({0, 0}).y) / 2.f, 0.5f);
  Run(0.12f);
  EXPECT_EQ(At(view), grid->GetPositionByIndex({0, 0}));

  // The cleared cells' views went back hidden and untouchable.
  EXPECT_EQ(grid->ActiveItemCount(), 2);
  // Four views were made for the four numbers: the 3 and the 4 still use theirs, and those of the
  // 1 and the 9 are back.
  EXPECT_EQ(grid->ItemPool().countInactive(), 2);
  EXPECT_FALSE(lowView->GetNode().ActiveSelf());
  ASSERT_NE(lowView->ItemGroup(), nullptr);
  EXPECT_FLOAT_EQ(lowView->ItemGroup()->alpha, 0.f);
  EXPECT_FALSE(lowView->ItemGroup()->blocksRaycasts);
  EXPECT_EQ(lowView->GetNumNode(), nullptr);
}

TEST_F(SurvivalViewTest, ViewsComeBackFromThePoolShownAndInPlaceWithoutAnimation) {
  std::vector<int> values(9, 0);
  values[4] = 7;
  values[5] = 3;
  board->Init(values, true);
  NumNode* cell = board->NodeAt(0, 4);
  ASSERT_NE(cell, nullptr);
  // The drop has to be over first, so that the stillness checked after the undo is not disturbed
  // by the opening animation.
  Run(0.3f);
  board->Merge(cell, board->NodeAt(0, 5));
  ASSERT_EQ(grid->ItemPool().countInactive(), 2);
  board->Undo();
  // The view is looked up again because the cell may be given the other one of the two pooled
  // views.
  NumItem_Survival* view = ViewOf(cell);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(grid->ItemPool().countAll, 2) << "the pooled views are reused";
  EXPECT_TRUE(view->GetNode().ActiveSelf());
  EXPECT_FLOAT_EQ(view->ItemGroup()->alpha, 1.f);
  EXPECT_TRUE(view->ItemGroup()->blocksRaycasts);
  EXPECT_EQ(At(view), grid->GetPositionByIndex({0, 4})) << "an undone cell appears in place";
  EXPECT_FALSE(view->IsMoving());
}

TEST_F(SurvivalViewTest, TheFrameFitsTheScaledGridOnTheFirstFrame) {
  auto* fixer = scene.Find("/Map_Survival")->GetComponent<SurvivalBgFixed>();
  ASSERT_NE(fixer, nullptr);
  Step();
  EXPECT_TRUE(fixer->IsFixed());
  // Size() is the grid's unscaled size, so it is multiplied by the scale to get the height seen on
  // screen. The frame's background is that height plus a fixed 27 units.
  const float gridHeight = grid->GetNode().Size().y * grid->Scale();
  EXPECT_NEAR(scene.Find("/Map_Survival/Frame/BG")->Transform().sizeDelta.y, gridHeight + 27.f, 0.01f);
  EXPECT_FLOAT_EQ(scene.Find("/Map_Survival/Frame/BG")->Transform().sizeDelta.x, 0.f);
}

}  // namespace
}  // namespace tenfold
