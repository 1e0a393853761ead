// The small widgets (grey text, gradient, circles, the invisible touch area,
// the group switch) and the kit's template types.
#include <gtest/gtest.h>

#include "engine/scene/SceneServices.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Group.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "uikit/CircleImage.h"
#include "uikit/CircleRawImage.h"
#include "uikit/CommonFunction_Canvas.h"
#include "uikit/Empty4Raycast.h"
#include "uikit/UIButton.h"
#include "uikit/UIDynamic.h"
#include "uikit/UIGradient.h"
#include "uikit/UIKitComponents.h"
#include "uikit/UIText.h"

namespace tenfold {
namespace {

// Only the size is set; the default anchors keep the node in the middle of root 0. On the 1000 x
// 1000 screen, a 200 x 200 node spans 400 to 600 on both axes. The parent owns the node, so the
// reference lasts only as long as the scene keeps it.
Node& Centered(Scene& scene, const char* name, Vec2 size) {
  Node& n = scene.Root(0)->CreateChild(name);
  n.Transform().sizeDelta = size;
  return n;
}

class WidgetsTest : public ::testing::Test {
 protected:
  // The fixed screen size lets tests write hit points as plain numbers. The root is stretched so
  // that its centre is the screen's, (500, 500).
  WidgetsTest() {
    scene.SetScreenSize({1000, 1000});
    scene.CreateRoot("UIRoot").Transform().Stretch();
  }
  // Declared before scene, so it is constructed first and destroyed last.
  SceneServices services;
  Scene scene;
};

TEST_F(WidgetsTest, GreyTextSwapsTextAndOutlineColoursAndComesBack) {
  const Rgba brown = Rgba::FromBytes(90, 70, 50), outline = Rgba::FromBytes(10, 20, 30);
  // The node is built outside the scene because the normal colours are captured on waking. Had it
  // been added first, brown and outline would be set too late to be restored.
  auto text = Node::Create("Caption");
  auto& t = text->AddComponent<UIText>();
  t.color = brown;
  t.hasOutline = true;
  // UIText has its own outlineColor, which hides the one in Text; the qualified name reaches the
  // colour that is drawn.
  t.Text::outlineColor = outline;
  Node& live = scene.Root(0)->AddChild(std::move(text));  // wakes: colours captured
  auto& caption = *live.GetComponent<UIText>();
  // The grey outline can be set after waking, since it is read when SetGray(true) runs.
  caption.outlineColor.Gray = Rgba::White();

  caption.SetGray(true);
  EXPECT_EQ(caption.color, caption.colorGray);
  EXPECT_EQ(caption.Text::outlineColor, Rgba::White());
  caption.SetGray(false);
  EXPECT_EQ(caption.color, brown);
  EXPECT_EQ(caption.Text::outlineColor, outline);
}

TEST_F(WidgetsTest, GradientRunsFromBottomToTopOverTheImage) {
  Node& n = Centered(scene, "Bar", {100, 100});
  n.AddComponent<Image>();
  auto& g = n.AddComponent<UIGradient>();
  g.topColor = Rgba(1, 0, 0);
  g.bottomColor = Rgba(0, 0, 1);
  g.Apply();
  const Image& image = *n.GetComponent<Image>();
  // ColorAt takes a height as a fraction: 1 is the top edge and 0 the bottom.
  EXPECT_EQ(image.ColorAt(1.f), Rgba(1, 0, 0));
  EXPECT_EQ(image.ColorAt(0.f), Rgba(0, 0, 1));
  // Height 5 between 0 and 10 is halfway, so each end colour contributes half: (0.5, 0, 0.5).
  EXPECT_EQ(g.ColorAtHeight(5.f, 0.f, 10.f), Rgba(0.5f, 0, 0.5f));
}

TEST_F(WidgetsTest, CirclesAndTouchAreasTakeHitsOnlyWhereTheyAre) {
  struct Case {
    Vec2 point;
    bool circle, pie, ring, empty;
  };
  // Each widget is 200 x 200 centred on the screen: (500, 500) is the centre,
  // (590, 590) inside the square but outside the circle, (500, 580) near the rim.
  Node& circleNode = Centered(scene, "Circle", {200, 200});
  circleNode.AddComponent<CircleImage>();
  Node& pieNode = Centered(scene, "Pie", {200, 200});
  pieNode.AddComponent<CircleImage>().fillPercent = 25.f;  // the top-right quarter
  Node& ringNode = Centered(scene, "Ring", {200, 200});
  // With radius 100 and thickness 30, the ring takes hits from 70 to 100 units off the centre.
  // (500, 580) lies at 80 and hits; (540, 540) lies at about 57 and falls in the hole; (590, 590)
  // at about 127 is outside.
  ringNode.AddComponent<CircleRawImage>().SetThickness(30.f);
  Node& emptyNode = Centered(scene, "Touch", {200, 200});
  emptyNode.AddComponent<Empty4Raycast>();

  // The last two points are mirror images about the centre: the quarter pie accepts (540, 540) and
  // rejects (460, 460), while the full circle accepts both. The centre and (500, 580) lie on the
  // quarter's edge and count as inside.
  const Case cases[] = {
      {{500, 500}, true, true, false, true},  {{590, 590}, false, false, false, true},
      {{500, 580}, true, true, true, true},   {{540, 540}, true, true, false, true},
      {{460, 460}, true, false, false, true},
  };
  Node* nodes[] = {&circleNode, &pieNode, &ringNode, &emptyNode};
  for (const Case& c : cases) {
    const bool expected[] = {c.circle, c.pie, c.ring, c.empty};
    for (int i = 0; i < 4; ++i) {
      // The four widgets overlap, so just one is active at a time; otherwise the front one would
      // hide the others' results.
      for (Node* n : nodes) n->SetActive(n == nodes[i]);
      EXPECT_EQ(scene.Events().Raycast(c.point) == nodes[i], expected[i])
          << nodes[i]->Name() << " at " << c.point.x << "," << c.point.y;
    }
  }
  // The touch area took its hits while fully transparent, so hit testing doesn't depend on alpha.
  EXPECT_EQ(emptyNode.GetComponent<Empty4Raycast>()->color.a, 0.f);
}

// The group stands alone, without a node or scene, as the helper only writes its three fields.
TEST_F(WidgetsTest, SetCanvasGroupEnableSwitchesOpacityAndInputTogether) {
  Group g;
  CommonFunction::SetCanvasGroupEnable(&g, false);
  EXPECT_EQ(g.alpha, 0.f);
  EXPECT_FALSE(g.interactable);
  EXPECT_FALSE(g.blocksRaycasts);
  CommonFunction::SetCanvasGroupEnable(&g, true);
  EXPECT_EQ(g.alpha, 1.f);
  EXPECT_TRUE(g.interactable);
  EXPECT_TRUE(g.blocksRaycasts);
  CommonFunction::SetCanvasGroupEnable(nullptr, true);  // tolerated
}

}  // namespace
}  // namespace tenfold

namespace tenfold {
namespace {

TEST_F(WidgetsTest, TemplatesBuildTheKitsComponentsWithTheirReferencesInsideEachCopy) {
  // Parsing looks up component types by name, so they must be registered first.
  RegisterUIKitComponents();
  // References are paths from the node holding the component. From Scroll/Viewport/Content,
  // "../.." is Scroll, "." is the node itself and "../../../NumItem" climbs to Board and down to
  // its child.
  const char* text = R"({
      "name": "Board",
      "children": [
        { "name": "Scroll", "size": [540, 300], "components": [ { "type": "ScrollView", "content": "Viewport/Content", "viewport": "Viewport" } ],
          "children": [ { "name": "Viewport", "stretch": true, "children": [
            { "name": "Content", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "size": [0, 0],
              "components": [ { "type": "UIDynamic", "maxPerLine": 9, "cellWidth": 60, "cellHeight": 60, "viewCount": 9,
                                "scrollRect": "../..", "content": ".", "goItemPrefab": "../../../NumItem" } ] } ] } ] },
        { "name": "NumItem", "active": false, "size": [60, 60], "components": [ { "type": "Image" }, { "type": "UIDynamicItem" } ] },
        { "name": "Close", "components": [ { "type": "Image" }, { "type": "UIButton", "sound": "pop_window", "cdTimer": 1 } ] },
        { "name": "Ring", "components": [ { "type": "CircleRawImage", "thickness": 10, "segments": 24 } ] },
        { "name": "Label", "components": [ { "type": "UIText", "text": "分数", "colorGray": "#808080" } ] }
      ] })";
  TemplatePtr board = TemplateLoader::Parse(text, "Board");
  ASSERT_NE(board, nullptr);
  Node& copy = board->Instantiate(*scene.Root(0));
  auto* grid = copy.Find("Scroll/Viewport/Content")->GetComponent<UIDynamic>();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->maxPerLine, 9);
  // Comparing with nodes found under copy shows that the references point into this instance, not
  // back into the template.
  EXPECT_EQ(grid->scrollRect.Get(), copy.Find("Scroll"));
  EXPECT_EQ(grid->Content(), copy.Find("Scroll/Viewport/Content"));
  EXPECT_EQ(grid->goItemPrefab.Get(), copy.Find("NumItem"));
  grid->Init(20);
  // At 9 per line, 20 entries fill two lines and put 2 on a third; the list counts entries, not
  // lines.
  EXPECT_EQ(grid->listItem.size(), 20u);

  auto* close = copy.Find("Close")->GetComponent<UIButton>();
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->BtnSound(), "pop_window");
  EXPECT_EQ(close->CDTimer(), 1.f);
  EXPECT_EQ(copy.Find("Ring")->GetComponent<CircleRawImage>()->shape, ImageShape::Ring);
  EXPECT_EQ(copy.Find("Label")->GetComponent<UIText>()->text, "分数");
}

}  // namespace
}  // namespace tenfold
