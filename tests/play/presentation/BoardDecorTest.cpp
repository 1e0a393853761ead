// The pieces around the cells on the default theme's scene: grid lines that
// follow the scrolled rows, the effects mask fitted to the board of the game
// that starts, and the full-screen touch blocker.
#include <gtest/gtest.h>

#include "PresentationTestSupport.h"
#include "engine/scene/EventSystem.h"
#include "play/game/GameManager.h"
#include "play/presentation/FullScreenMask.h"
#include "play/presentation/NumGrid.h"

namespace tenfold {
namespace {

using presentation_test::PresentationTest;

// Fixture that loads the theme scene anew for each test. The tests find nodes by their path,
// trigger the piece through its component, an event or a board seam, and then read transforms or
// cast rays to see what changed.
class BoardDecorTest : public PresentationTest {
 protected:
  void SetUp() override { LoadThemeScene(); }
};

TEST_F(BoardDecorTest, GridLinesMoveWithTheContentByWholeRows) {
  auto* grid = scene.Find("/Map_Classic/MapGrid")->GetComponent<NumGrid>();
  ASSERT_NE(grid, nullptr);
  Node* content = scene.Find("/Map_Classic/Scroll View/Viewport/Content");
  Node* rows = scene.Find("/Map_Classic/MapGrid/Rows");
  ASSERT_NE(rows, nullptr);
  // Lines are 60 apart and shift by less than one gap, so the set must be one gap taller than the
  // grid or a bare strip would show at an edge.
  EXPECT_GE(grid->RowLineCount() * 60.f, grid->GetNode().Size().y + 60.f)
      << "a spare line for the shifted gap";
  struct Case {
    float contentY;
    float shift;
  };
  // The shift is the content's y modulo 60, kept in 0 to 60: 75 leaves 15, 600 is ten whole rows
  // and leaves 0, and -20 wraps to 40 where a plain remainder would give -20.
  for (const Case& c : {Case{0.f, 0.f}, Case{75.f, 15.f}, Case{600.f, 0.f}, Case{-20.f, 40.f}}) {
    content->Transform().anchoredPosition.y = c.contentY;
    // Called directly, so the result can be read without running a frame.
    grid->LateUpdate(0.f);
    EXPECT_NEAR(grid->OffsetY(), c.shift, 1e-3f) << c.contentY;
    EXPECT_NEAR(rows->Transform().anchoredPosition.y, c.shift, 1e-3f) << c.contentY;
  }
}

TEST_F(BoardDecorTest, TheEffectsMaskTakesTheRectOfTheBoardThatStarts) {
  Node* mask = scene.Find("/Map_Top/Mask");
  Node* endless = scene.Find("/Map_Classic/MapGrid");
  Node* survival = scene.Find("/Map_Survival/MapGrid");
  LevelManager& level = LevelManager::Instance();

  level.SetMode(EGameMode::Survival);
  // The mask is fitted in answer to this event, so the mode has to be set before it.
  GameManager::Instance().OnGameStart.Invoke();
  const float scale = survival->Transform().localScale.x;
  // Makes sure the survival board really is scaled down; otherwise the size checks below would
  // pass without testing the scale.
  ASSERT_LT(scale, 1.f);
  EXPECT_EQ(mask->Transform().anchoredPosition, survival->Transform().anchoredPosition);
  EXPECT_NEAR(mask->Size().x, survival->Size().x * scale, 1e-3f);
  EXPECT_NEAR(mask->Size().y, survival->Size().y * scale, 1e-3f);

  // Going back to the other mode shows that nothing of the scaled fit is left in the mask.
  level.SetMode(EGameMode::Classic);
  GameManager::Instance().OnGameStart.Invoke();
  EXPECT_EQ(mask->Transform().anchoredPosition, endless->Transform().anchoredPosition);
  EXPECT_EQ(mask->Size(), endless->Size());
}

TEST_F(BoardDecorTest, TheBlockerTakesEveryTouchForItsTimeThenLetsThemThrough) {
  ThemeManager::ApplyDrawOrder(scene, {scene.Find("/Map_Classic"), scene.Find("/FullScreenMask")});
  Node* blocker = scene.Find("/FullScreenMask");
  const Vec2 centre{360.f, 640.f};
  EXPECT_NE(scene.Events().Raycast(centre), blocker) << "off until asked";

  FullScreenMask::Current()->SetEnable(1.1f);
  EXPECT_EQ(scene.Events().Raycast(centre), blocker);
  EXPECT_EQ(scene.Events().Raycast({5.f, 5.f}), blocker) << "the whole screen";
  Run(1.0f);
  EXPECT_EQ(scene.Events().Raycast(centre), blocker);
  FullScreenMask::Current()->SetEnable(0.5f);
  Run(0.3f);
  EXPECT_EQ(scene.Events().Raycast(centre), blocker) << "a later call replaces the earlier time";
  Run(0.25f);
  EXPECT_NE(scene.Events().Raycast(centre), blocker);

  FullScreenMask::Current()->SetEnable(0.f);
  Run(5.f);
  EXPECT_EQ(scene.Events().Raycast(centre), blocker) << "no time: blocks until released";
  blocker->GetComponent<FullScreenMask>()->SetDisable();
  EXPECT_NE(scene.Events().Raycast(centre), blocker);
}

}  // namespace
}  // namespace tenfold
