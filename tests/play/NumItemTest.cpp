// The cell view's look, shown when the view is told: highlight colours from
// the template, the one background that selection and tip share (the last
// change decides), cleared digits in the inactive colour, and the two-step
// digit change of the swap.
#include "play/presentation/NumItem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "board/BoardColors.h"
#include "board/NumNode.h"
#include "engine/core/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"
#include "engine/scene/Tween.h"
#include "foundation/Accessibility.h"
#include "play/boot/Boot.h"
#include "play/player/PlayRules.h"
#include "support/TestContext.h"

namespace tenfold {
namespace {

// A cell reduced to what the tests look at: the highlight image and the digit text sit on children
// named BG and Num, beside the NumItem on the root. The two hex colours come back in the first
// test as the bytes 0x10, 0x20, 0x30 and 0x40, 0x50, 0x60.
constexpr const char* kCellView = R"({
  "name": "Cell", "size": [60, 60],
  "components": [ { "type": "NumItem", "SelectColor": "#102030", "TipColor": "#405060" },
                  { "type": "InteractableImage" } ],
  "children": [
    { "name": "BG", "size": [54, 54], "components": [ { "type": "Image", "color": "#00000000" } ] },
    { "name": "Num", "stretch": true, "components": [ { "type": "Text", "text": "" } ] } ]
})";

// Binds one view to one cell, digit 5 at {0, 4}, in a scene without a board or a grid. No frame
// loop runs here, so a test changes the cell, calls Refresh itself and moves animations on with
// Run.
class NumItemTest : public ::testing::Test {
 protected:
  NumItemTest() {
    scene.SetScreenSize({720, 1280});
    TemplatePtr prefab = TemplateLoader::Parse(kCellView, "cell view");
    EXPECT_TRUE(prefab);
    view = prefab->InstantiateAsRoot(scene).GetComponent<NumItem>();
    cell.Init({0, 4}, 5, true);
    cell.SetColor(kCellColour);
    view->InitItem(&cell);
  }
  // Members die in reverse order, so the cell would go before the scene that owns the view. Uninit
  // in the destructor body parts the two while both still exist.
  ~NumItemTest() override { view->Uninit(); }

  bool Shown() const { return view->IsBackgroundShown(); }
  Rgba Bg() const { return view->Background()->color; }
  const std::string& Digit() const { return view->NumText()->text; }
  float DigitScale() const { return view->NumText()->GetNode().Transform().localScale.x; }
  // Steps the scene's tweens alone; the clock in `t` stays where it is. Adding 0.5 before the cast
  // rounds to the nearest whole frame: 0.05 s gives 3.5, cut to 3 updates, where a product just
  // below 3 would otherwise lose one.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) scene.Tweens().Update(1.f / 60);
  }

  static constexpr Color kCellColour{0.5f, 0.25f, 0.75f, 1.f};
  TestContext t;
  Boot boot{{TENFOLD_ASSETS_DIR}};
  Scene scene;
  NumNode cell;
  NumItem* view = nullptr;
};

TEST_F(NumItemTest, SelectionAndTipShareOneHighlightAndTheLastChangeDecides) {
  const Rgba select = Rgba::FromBytes(0x10, 0x20, 0x30);
  const Rgba tip = Rgba::FromBytes(0x40, 0x50, 0x60);
  EXPECT_EQ(view->SelectColor, select) << "from the template";
  EXPECT_EQ(view->TipColor, tip);
  EXPECT_FALSE(Shown());

  cell.SetSelected(true);
  view->Refresh();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Bg(), select);
  cell.SetTip(true);
  view->Refresh();
  EXPECT_EQ(Bg(), tip) << "the tip came last";
  // The tip was the later change, so its colour is on show, yet taking the selection away still
  // clears the shared background. The tip mark on the cell is left as it was, and the next Refresh
  // must not bring the highlight back.
  cell.SetSelected(false);
  view->Refresh();
  EXPECT_FALSE(Shown()) << "deselecting hides it";
  EXPECT_TRUE(cell.IsTip) << "while the tip mark stays";
  view->Refresh();
  EXPECT_FALSE(Shown()) << "a refresh with nothing changed changes nothing";

  cell.SetSelected(true);
  view->Refresh();
  EXPECT_EQ(Bg(), select);
  // A tip switched off elsewhere while the cell keeps its mark changes nothing.
  view->SetTipState(false);
  EXPECT_EQ(Bg(), select);
  cell.SetTip(false);
  view->Refresh();
  EXPECT_FALSE(Shown());

  // A view bound to a cell that is both shows the tip.
  NumNode other;
  other.Init({1, 1}, 3, true);
  other.SetSelected(true);
  other.SetTip(true);
  view->InitItem(&other);
  EXPECT_EQ(Bg(), tip);
  EXPECT_EQ(view->Cell(), &other) << "the first cell was let go of";
  // Going back to the member cell also matters for lifetime: `other` is a local and ends with this
  // test, before the fixture's destructor calls Uninit on the view.
  view->InitItem(&cell);
  EXPECT_TRUE(Shown()) << "bound afresh, the selection shows";
  EXPECT_EQ(Bg(), select);
}

TEST_F(NumItemTest, AWrongPairShakesTheDigitAndBringsItHomeButNotWithReducedMotion) {
  Node& digit = view->NumText()->GetNode();
  const Vec2 home = digit.Transform().anchoredPosition;
  view->ShowWrongPair();
  Run(0.05f);
  EXPECT_GT(std::abs(digit.Transform().anchoredPosition.x - home.x), 4.f) << "it moves aside";
  // Together with the 3 updates above this makes 15, a quarter of a second, by which time the
  // shake must be over and the digit exactly at home, not merely near it.
  Run(0.2f);
  EXPECT_FALSE(view->IsShaking());
  EXPECT_EQ(digit.Transform().anchoredPosition, home);

  // The setting is written to the store after the view was bound, so ShowWrongPair has to pick it
  // up at the time of the call.
  t.store.SetInt(Accessibility::kReducedMotionKey, 1);
  view->ShowWrongPair();
  EXPECT_FALSE(view->IsShaking());
  Run(0.05f);
  EXPECT_EQ(digit.Transform().anchoredPosition, home);
}

TEST_F(NumItemTest, AClearedDigitTakesTheInactiveColourAndUndoingGivesItsOwnBack) {
  EXPECT_EQ(Digit(), "5");
  EXPECT_EQ(view->NumText()->color, Rgba(kCellColour));
  cell.SetActive(false);
  view->Refresh();
  EXPECT_EQ(Digit(), "5") << "a cleared cell keeps its digit";
  EXPECT_EQ(view->NumText()->color, Rgba(Const::Color_InActive()));
  cell.SetColor(Color{0.1f, 0.2f, 0.3f, 1.f});
  view->Refresh();
  EXPECT_EQ(view->NumText()->color, Rgba(Const::Color_InActive()))
      << "a new tint waits for the cell to return";
  cell.SetActive(true);
  view->Refresh();
  EXPECT_EQ(view->NumText()->color, Rgba(Color{0.1f, 0.2f, 0.3f, 1.f}));
}

TEST_F(NumItemTest, AnAnimatedDigitChangeShrinksTheOldDigitThenGrowsTheNewOne) {
  // The length of one phase, not of the whole change: shrinking takes this long and growing takes
  // it again.
  const float half = Const::TimerConfig::ChangeNumberTimer;
  cell.SetNumber(8);
  view->ChangeNumWithAnim(8);
  // The cell already holds 8 here, so a Refresh that simply copied the number would put the new
  // digit up during the shrink.
  view->Refresh();
  Run(half / 2);
  EXPECT_EQ(Digit(), "5") << "a refresh leaves the change under way alone";
  EXPECT_GT(DigitScale(), 0.f);
  EXPECT_LT(DigitScale(), 1.f);
  Run(half / 2);
  EXPECT_EQ(Digit(), "8") << "the new digit shows once the old one has gone";
  EXPECT_NEAR(DigitScale(), 0.f, 1e-4f);
  Run(half / 2);
  EXPECT_GT(DigitScale(), 0.f);
  // The extra frame covers what rounding to whole frames in Run may leave short of the end, since
  // the scale is then expected to be exactly 1.
  Run(half / 2 + 1.f / 60);
  EXPECT_FLOAT_EQ(DigitScale(), 1.f);
  EXPECT_FALSE(view->IsChangingNumber());

  // Rebinding halfway shows the new cell at full size at once.
  cell.SetNumber(2);
  view->ChangeNumWithAnim(2);
  Run(half / 2);
  NumNode other;
  other.Init({2, 0}, 7, true);
  view->InitItem(&other);
  EXPECT_EQ(Digit(), "7");
  EXPECT_FLOAT_EQ(DigitScale(), 1.f);
  // Long enough for both phases of the abandoned change to have run out, so a tween left alive
  // would show up as a 2 or a wrong scale.
  Run(1.f);
  EXPECT_EQ(Digit(), "7");
  view->InitItem(&cell);
}

}  // namespace
}  // namespace tenfold
