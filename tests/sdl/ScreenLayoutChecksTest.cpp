// The screen walk's checks on small screens of their own: each finds the
// fault it is for, and lets the sound layout next to it pass.
#include "ScreenLayoutChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "board/NumNode.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"
#include "play/presentation/GuideFinger.h"
#include "play/presentation/NumItem.h"
#include "sdl/FontCache.h"
#include "support/TestContext.h"

namespace tenfold::testing {
namespace {

class ScreenLayoutChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessSdl();
    std::string error;
    ASSERT_TRUE(fonts.Open(error)) << error;
    scene.SetScreenSize({720.f, 1280.f});
  }

  // A screen from a template text; its nodes are then found by path.
  Node& Screen(const std::string& json) {
    TemplatePtr t = TemplateLoader::Parse(json, "fixture");
    EXPECT_TRUE(t) << json;
    return t->InstantiateAsRoot(scene);
  }
  std::vector<SeenItem> Top() { return TopLayer(Seen(scene, fonts), scene.ScreenRect()); }

  FontCache fonts;
  Scene scene;
};

std::string All(const std::vector<LayoutFinding>& found) {
  std::string out;
  for (const LayoutFinding& f : found) out += "\n  " + Describe(f);
  return out;
}

// A card 300 wide at the screen's centre holding one line of 28-unit text.
std::string Card(const std::string& words, int textBoxWidth, const std::string& more = "") {
  return R"({"name": "S", "stretch": true, "children": [
    {"name": "Card", "size": [300, 100], "components": [{"type": "Image", "color": "#FFFFFF"}],
     "children": [{"name": "Label", "size": [)" +
         std::to_string(textBoxWidth) + R"(, 40], "components": [{"type": "Text", "text": ")" + words +
         R"(", "fontSize": 28}]}]})" + more + "]}";
}

TEST_F(ScreenLayoutChecks, ATextMustStayInsideItsBoxAndOnTheCardItIsDrawnOn) {
  struct Case {
    const char* what;
    std::string json;
    size_t findings;
  };
  const std::vector<Case> cases = {
      {"fits", Card("Play again", 280), 0},
      {"wider than its own box", Card("Play again later", 150), 1},
      // The box is wide enough, the card under it is not: the words run off it.
      {"off its card", Card("A label far too long for this card", 700), 1},
      // An opaque card drawn over a wider shape hides that shape's edge.
      {"on a card over a wider shape", R"({"name": "S", "stretch": true, "children": [
         {"name": "Band", "size": [200, 40], "components": [{"type": "Image", "color": "#D0C0A0"}]},
         {"name": "Card", "size": [300, 100], "components": [{"type": "Image", "color": "#FFFFFF"}]},
         {"name": "Label", "size": [280, 40], "components": [{"type": "Text", "text": "Play again", "fontSize": 28}]}]})",
       0},
      // A medallion's digits sit on its disc, even where the disc overhangs a card's edge.
      {"on a disc over a card's edge", R"({"name": "S", "stretch": true, "children": [
         {"name": "Card", "size": [300, 100], "components": [{"type": "Image", "color": "#FFFFFF"}]},
         {"name": "Disc", "pos": [0, 50], "size": [90, 90], "components": [{"type": "Image", "color": "#5A92A4", "shape": "circle"}]},
         {"name": "Ten", "pos": [0, 50], "size": [80, 60], "components": [{"type": "Text", "text": "10", "fontSize": 40}]}]})",
       0},
      // ... but not beyond the disc's round edge.
      {"off a disc", R"({"name": "S", "stretch": true, "children": [
         {"name": "Disc", "size": [60, 60], "components": [{"type": "Image", "color": "#5A92A4", "shape": "circle"}]},
         {"name": "Word", "size": [200, 60], "components": [{"type": "Text", "text": "Wide", "fontSize": 40}]}]})",
       1},
      // A faint decoration tile half under a caption: the caption runs off it.
      {"half on a decoration tile", R"({"name": "S", "stretch": true, "children": [
         {"name": "Decor", "stretch": true, "children": [{"name": "Tile", "pos": [60, 0], "size": [60, 60],
           "components": [{"type": "Image", "color": "#8E835240"}],
           "children": [{"name": "D", "stretch": true, "components": [{"type": "Text", "text": "5", "fontSize": 36}]}]}]},
         {"name": "Cap", "size": [140, 36], "components": [{"type": "Text", "text": "Settings", "fontSize": 22}]}]})",
       1},
      // A turned tile near a caption: the box round its corners reaches the
      // words, the tile itself does not.
      {"beside a turned tile", R"({"name": "S", "stretch": true, "children": [
         {"name": "Decor", "stretch": true, "children": [{"name": "Tile", "pos": [60, -40], "size": [60, 60],
           "rotation": 45, "components": [{"type": "Image", "color": "#8E835240"}]}]},
         {"name": "Cap", "size": [140, 36], "components": [{"type": "Text", "text": "Settings", "fontSize": 22}]}]})",
       0},
      // An icon drawn with the font is a shape, not words: it may sit on a card's edge.
      {"an icon glyph on an edge", R"({"name": "S", "stretch": true, "children": [
         {"name": "Card", "size": [100, 100], "components": [{"type": "Image", "color": "#FFFFFF"}]},
         {"name": "Star", "pos": [50, 50], "size": [40, 40], "components": [{"type": "Text", "text": "★", "fontSize": 30}]}]})",
       0},
  };
  for (const Case& c : cases) {
    Node& root = Screen(c.json);
    const std::vector<LayoutFinding> found = LeavingTheirBoxes(Top());
    EXPECT_EQ(found.size(), c.findings) << c.what << All(found);
    root.Destroy();
    scene.ReapDestroyed();
  }
}

TEST_F(ScreenLayoutChecks, TwoTextsMustNotCross) {
  Screen(R"({"name": "S", "stretch": true, "children": [
    {"name": "Progress", "pos": [0, 0], "size": [200, 30], "components": [{"type": "Text", "text": "0/1000", "fontSize": 24, "alignment": "middleRight"}]},
    {"name": "Button", "pos": [150, 0], "size": [160, 40], "components": [{"type": "Text", "text": "Leaderboard", "fontSize": 26}]},
    {"name": "Far", "pos": [0, -200], "size": [200, 40], "components": [{"type": "Text", "text": "Apart", "fontSize": 26}]}]})");
  const std::vector<LayoutFinding> found = Overlapping(Top());
  ASSERT_EQ(found.size(), 1u) << All(found);
  EXPECT_EQ(found[0].path, "/S/Progress");
  EXPECT_EQ(found[0].other, "/S/Button");
}

TEST_F(ScreenLayoutChecks, NothingDrawnLaterMayCrossATextButAShapeUnderItMay) {
  Screen(R"({"name": "S", "stretch": true, "children": [
    {"name": "Header", "size": [400, 100], "components": [{"type": "Image", "color": "#FFFFFF"}]},
    {"name": "Timer", "pos": [100, 0], "size": [160, 50], "components": [{"type": "Text", "text": "0:12:34", "fontSize": 40}]},
    {"name": "Badge", "pos": [100, -40], "size": [220, 40], "components": [{"type": "Image", "color": "#E0D0C0"}]}]})");
  const std::vector<LayoutFinding> found = Covered(Top());
  ASSERT_EQ(found.size(), 1u) << All(found);
  EXPECT_EQ(found[0].path, "/S/Timer");
  EXPECT_EQ(found[0].other, "/S/Badge");
}

// A board of three cells, the first live, the second live but under the
// joystick's edge, the third cleared; a finger pointing at the first.
class BoardCovers : public ScreenLayoutChecks {
 protected:
  void SetUp() override {
    ScreenLayoutChecks::SetUp();
    Node& root = Screen(R"({"name": "S", "stretch": true, "children": [
      {"name": "Board", "stretch": true}, {"name": "Joystick", "pos": [40, 0], "size": [80, 80],
       "components": [{"type": "Image", "color": "#E0775A", "shape": "circle"}]},
      {"name": "Finger", "active": false, "pos": [-100, 0], "size": [30, 30],
       "components": [{"type": "Image", "color": "#F7D6BA"}]}]})");
    Node& board = *root.Find("Board");
    for (int i = 0; i < 3; ++i) {
      Node& view = board.CreateChild("Cell" + std::to_string(i));
      view.Transform().sizeDelta = {60.f, 60.f};
      view.Transform().anchoredPosition = {-100.f + 80.f * static_cast<float>(i), 0.f};
      Node& num = view.CreateChild("Num");
      num.Transform().Stretch();
      num.AddComponent<Text>().fontSize = 38;
      cells[i].Init(NodeIndex::SwitchIndex(i), i + 1, i < 2);
      view.AddComponent<NumItem>().InitItem(&cells[i]);
    }
    root.Find("Finger")->AddComponent<GuideFinger>();
  }
  void TearDown() override {
    // The views let go of their cells before the cells go.
    if (Node* root = scene.Find("/S")) root->Destroy();
    scene.ReapDestroyed();
    ScreenLayoutChecks::TearDown();
  }
  Node& FingerAt(Vec2 offset) {
    Node& finger = *scene.Find("/S/Finger");
    finger.SetActive(true);
    finger.Transform().anchoredPosition = Vec2{-100.f, 0.f} + offset;
    return finger;
  }
  TestContext tc;  // the cells' views read the accessibility switches
  NumNode cells[3];
};

TEST_F(BoardCovers, AShapeOverALiveCellCoversItAndAFingerMayTouchButNotHideItsDigit) {
  // The joystick's disc reaches into the second cell's square, not its digit.
  std::vector<LayoutFinding> found = Covered(Top());
  ASSERT_EQ(found.size(), 1u) << All(found);
  EXPECT_EQ(found[0].path, "/S/Board/Cell1");
  EXPECT_EQ(found[0].other, "/S/Joystick");

  FingerAt({30.f, -30.f});  // the fingertip at the first cell's corner, clear of its digit
  EXPECT_EQ(Covered(Top()).size(), 1u) << "a finger touching a cell's square hides nothing: " << All(Covered(Top()));
  FingerAt({0.f, -10.f});  // on the digit
  found = Covered(Top());
  ASSERT_EQ(found.size(), 2u) << All(found);
  EXPECT_EQ(found[0].path, "/S/Board/Cell0/Num");
  EXPECT_EQ(found[0].other, "/S/Finger");
}

TEST_F(BoardCovers, OnlyTheCellsInPlayAreKeptInSight) {
  // Only the first cell is in play (a scripted step's due cell): the
  // joystick over the second hides nothing that matters.
  const std::vector<SeenItem> top =
      TopLayer(Seen(scene, fonts, [this](const NumItem& item) { return item.GetNumNode() == &cells[0]; }),
               scene.ScreenRect());
  EXPECT_TRUE(Covered(top).empty()) << All(Covered(top));
}

TEST_F(ScreenLayoutChecks, APopUpsShadeOrAScreenThatTakesEveryTouchLeavesWhatIsUnderItOutOfTheChecks) {
  for (const char* cover : {R"({"type": "Image", "color": "#00000099"})",
                            R"({"type": "Image", "color": "#00000000", "raycastTarget": true})"}) {
    Node& root = Screen(std::string(R"({"name": "S", "stretch": true, "children": [
      {"name": "A", "size": [300, 40], "components": [{"type": "Text", "text": "Under", "fontSize": 28}]},
      {"name": "B", "size": [300, 40], "components": [{"type": "Text", "text": "Under", "fontSize": 28}]},
      {"name": "Shade", "stretch": true, "components": [)") + cover + R"(]},
      {"name": "C", "size": [300, 40], "components": [{"type": "Text", "text": "On top", "fontSize": 28}]}]})");
    const std::vector<SeenItem> top = Top();
    ASSERT_EQ(top.size(), 1u) << cover;
    EXPECT_EQ(top[0].node->Name(), "C");
    root.Destroy();
    scene.ReapDestroyed();
  }
}

TEST_F(ScreenLayoutChecks, APopUpOverAPopUpShowsTwoShadesAndTwoCloseButtons) {
  auto popup = [](const std::string& name) {
    return R"({"name": ")" + name + R"(", "stretch": true, "children": [
      {"name": "Shade", "stretch": true, "components": [{"type": "Image", "color": "#3A2A1A8C", "raycastTarget": true}]},
      {"name": "BG", "size": [500, 500], "components": [{"type": "Image", "color": "#FFFFFF"}],
       "children": [{"name": "Close", "anchor": [1, 1], "size": [68, 68],
                     "components": [{"type": "Image", "color": "#F6EAD6", "shape": "circle"}, {"type": "Button"}]}]}]})";
  };
  Screen(R"({"name": "Ground", "stretch": true, "components": [{"type": "Image", "color": "#FBF4E6"}]})");
  Screen(popup("Settings"));
  const Rect screen = scene.ScreenRect();
  EXPECT_TRUE(StackedShades(Seen(scene, fonts), screen).empty());
  EXPECT_TRUE(CloseButtons(Seen(scene, fonts), screen).empty());
  // A smaller pop-up over it leaves the first one's corner button in sight.
  Node& second = Screen(popup("Terms"));
  second.Find("BG")->Transform().sizeDelta = {440.f, 440.f};
  const std::vector<LayoutFinding> shades = StackedShades(Seen(scene, fonts), screen);
  ASSERT_EQ(shades.size(), 1u);
  EXPECT_EQ(shades[0].path, "/Terms/Shade");
  const std::vector<LayoutFinding> closes = CloseButtons(Seen(scene, fonts), screen);
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].path, "/Terms/BG/Close");
  EXPECT_EQ(closes[0].other, "/Settings/BG/Close");
}

}  // namespace
}  // namespace tenfold::testing
