// The arrow towards a tip's far partner on the real theme scenes: it shows
// inside the board at the edge nearest the partner, over the partner's column
// and pointing at it, flips when a jump carries the partner past the view,
// goes when the partner comes into view or the board changes, and a tap on it
// scrolls the partner into view. It pulses, except with reduced motion, and
// turns dark with high contrast.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ContrastRatio.h"
#include "PresentationTestSupport.h"
#include "board/Map_Classic.h"
#include "board/NumNode.h"
#include "board/cmd/MapCmdManager.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Image.h"
#include "engine/scene/ScrollView.h"
#include "foundation/Accessibility.h"
#include "play/presentation/Placement.h"
#include "play/presentation/TipPointer.h"
#include "support/FarTipPair.h"
#include "uikit/UIDynamic.h"

namespace tenfold {
namespace {

using presentation_test::PresentationTest;

using far_tip_pair::kEndPair;
using far_tip_pair::kFirst;
using far_tip_pair::kPartner;

double Contrast(const Rgba& a, const Rgba& b) {
  return contrast::Ratio({a.r, a.g, a.b}, {b.r, b.g, b.b});
}

class TipPointerTest : public PresentationTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void Start() {
    std::vector<NodeHandle> roots;
    ASSERT_TRUE(ThemeManager::InstantiateScene(scene, std::string("Scenes/") + GetParam(), roots));
    ASSERT_TRUE(LevelManager::Instance().InitMapRoot());
    LevelManager& level = LevelManager::Instance();
    level.SetMode(EGameMode::Classic);
    level.ResetCurMapFixed(far_tip_pair::Cells());
    level.LevelStart();
    Step();
    board = level.Map_Classic;
    MapCmdManager::Instance().CurMap = board;
    grid = dynamic_cast<UIDynamic*>(board->imgParent);
    ASSERT_NE(grid, nullptr);
    Node* node = scene.Find("/Map_Classic/TipPointer");
    ASSERT_NE(node, nullptr);
    pointer = node->GetComponent<TipPointer>();
    ASSERT_NE(pointer, nullptr);
    arrow = scene.Find("/Map_Classic/TipPointer/Arrow");
    ASSERT_NE(arrow, nullptr);
    chevron = arrow->Find("Face/Chevron");
    ASSERT_NE(chevron, nullptr);
  }
  Rect Viewport() const { return grid->ScrollRect()->Viewport()->WorldRect(); }
  bool RowInView(int position) const {
    const float top = grid->LineStep() * static_cast<float>(position / 9);
    return top >= grid->ScrollOffset() - 0.5f && top + grid->cellHeight <= grid->ScrollOffset() + grid->ViewLength() + 0.5f;
  }
  // Column `column`'s horizontal span, from a cell view of that column in sight.
  std::pair<float, float> ColumnSpan(int column) const {
    for (NumNode* cell : board->NodeList) {
      if (cell->Index.Position() % 9 != column) continue;
      const Node* view = Placement::NodeOfView(board->ViewOf(cell));
      if (!view || !view->ActiveInHierarchy()) continue;
      const Rect r = view->WorldRect();
      return {r.x, r.x + r.w};
    }
    ADD_FAILURE() << "no view of column " << column << " is built";
    return {0.f, 0.f};
  }
  void ExpectAtEdge(bool top) {
    SCOPED_TRACE(top ? "top edge" : "bottom edge");
    ASSERT_TRUE(pointer->IsShowing());
    EXPECT_EQ(pointer->Side(), top ? PartnerSide::Above : PartnerSide::Below);
    const Rect a = arrow->WorldRect(), view = Viewport();
    EXPECT_EQ(Rect::Intersect(a, view), a) << "the arrow leaves the board";
    const float gap = top ? view.y + view.h - (a.y + a.h) : a.y - view.y;
    EXPECT_LT(gap, 20.f) << "the arrow is not at the edge nearest the partner";
    const auto [left, right] = ColumnSpan(kPartner % 9);
    EXPECT_GT(a.Center().x, left);
    EXPECT_LT(a.Center().x, right) << "the arrow is not over the partner's column";
    // The chevron is drawn pointing down; turned over it points up.
    EXPECT_FLOAT_EQ(chevron->Transform().rotation, top ? 180.f : 0.f);
  }

  Map_Classic* board = nullptr;
  UIDynamic* grid = nullptr;
  TipPointer* pointer = nullptr;
  Node* arrow = nullptr;
  Node* chevron = nullptr;
};

TEST_P(TipPointerTest, PointsAtAFarPartnerFromTheNearestEdgeAndGoesWhenItComesIntoView) {
  Start();
  EXPECT_FALSE(pointer->IsShowing()) << "nothing to point at before a tip";
  ASSERT_TRUE(board->ShowTip());
  Run(0.5f);
  EXPECT_TRUE(RowInView(kFirst));
  EXPECT_FALSE(RowInView(kPartner));
  ExpectAtEdge(false);

  // A jump far down carries the partner past the view: the arrow points up.
  grid->JumpToIndex(50 * 9);
  Step();
  ExpectAtEdge(true);

  // Scrolling the partner into view by any means ends the pointing.
  grid->JumpToIndex(kPartner);
  Step();
  ASSERT_TRUE(RowInView(kPartner));
  EXPECT_FALSE(pointer->IsShowing());
  EXPECT_FALSE(pointer->IsPointing()) << "scrolling away again must not bring it back";
  grid->JumpToIndex(0);
  Step();
  EXPECT_FALSE(pointer->IsShowing());

  // The marked tip again (not paid for) points again.
  ASSERT_TRUE(board->ShowMarkedTip());
  Run(0.5f);
  ExpectAtEdge(false);
}

TEST_P(TipPointerTest, ATapOnTheArrowScrollsThePartnerIntoView) {
  Start();
  ASSERT_TRUE(board->ShowTip());
  Run(0.5f);
  ASSERT_TRUE(pointer->IsShowing());
  const Vec2 centre = arrow->WorldRect().Center();
  EXPECT_EQ(EventSystem::FindHandler<IPointerClickHandler>(scene.Events().Raycast(centre)), arrow) << "the arrow takes the tap";
  scene.Events().PointerDown(centre);
  Step();
  scene.Events().PointerUp(centre);
  Run(0.6f);
  EXPECT_TRUE(RowInView(kPartner));
  EXPECT_FALSE(pointer->IsShowing());
  EXPECT_TRUE(board->NodeList[kPartner]->IsTip) << "the tap leaves the tip's marks alone";
  EXPECT_TRUE(board->NodeList[kFirst]->IsTip);
}

TEST_P(TipPointerTest, AChangeOfTheBoardTakesTheArrowAway) {
  Start();
  auto pointAndThen = [&](const char* change, const std::function<void()>& act) {
    SCOPED_TRACE(change);
    ASSERT_TRUE(board->ShowTip());
    Run(0.5f);
    ASSERT_TRUE(pointer->IsShowing());
    act();
    Step();
    EXPECT_FALSE(pointer->IsShowing());
    EXPECT_FALSE(pointer->IsPointing());
  };
  // Two digits swapped elsewhere.
  pointAndThen("a change elsewhere",
               [&] { board->SwapNodeNumber(board->NodeList[kFirst - 2], board->NodeList[kFirst - 3]); });
  // The pair at the end is played first, so there is a move to undo.
  board->Merge(board->NodeList[kEndPair], board->NodeList[kEndPair + 1]);
  Run(0.5f);
  pointAndThen("an undo", [&] { board->Undo(); });
  pointAndThen("a new game", [&] { LevelManager::Instance().ResetCurMapFixed(far_tip_pair::Cells()); });
  pointAndThen("leaving the game", [&] { LevelManager::Instance().LevelExit(); });
}

TEST_P(TipPointerTest, PulsesUnlessMotionIsReducedAndTurnsDarkWithHighContrast) {
  Start();
  ASSERT_TRUE(board->ShowTip());
  auto scales = [&] {
    std::vector<float> out;
    for (int i = 0; i < 40; ++i) {
      Step();
      out.push_back(arrow->Transform().localScale.x);
    }
    return out;
  };
  Run(0.5f);
  const std::vector<float> moving = scales();
  EXPECT_GT(*std::max_element(moving.begin(), moving.end()) - *std::min_element(moving.begin(), moving.end()), 0.03f);

  Accessibility::Instance().SetReducedMotion(true);
  for (float s : scales()) EXPECT_FLOAT_EQ(s, 1.f);
  ExpectAtEdge(false);

  const Image* face = arrow->Find("Face")->GetComponent<Image>();
  const Rgba themed = face->color;
  const Rgba white = Rgba::White();
  const Rgba ground = Rgba::FromBytes(0xFF, 0xFC, 0xF5);
  EXPECT_GT(Contrast(themed, white), 2.5f) << "the white chevron reads on the theme's badge";
  Accessibility::Instance().SetHighContrast(true);
  Step();
  EXPECT_GT(Contrast(face->color, white), 7.f);
  EXPECT_GT(Contrast(face->color, ground), 7.f);
  Accessibility::Instance().SetHighContrast(false);
  Step();
  EXPECT_EQ(face->color, themed);
}

INSTANTIATE_TEST_SUITE_P(Themes, TipPointerTest, ::testing::Values("Theme01", "Theme02"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tenfold
