// Which node a point hits: draw order, groups, inactive nodes, masks, shapes.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/scene/Group.h"
#include "engine/scene/RectMask.h"
#include "engine/scene/Text.h"

namespace tenfold {
namespace {

using testing_scene::SceneFixture;

class HitTest : public ::testing::Test, public SceneFixture {
 protected:
  Node* Hit(Vec2 p) { return scene.Events().Raycast(p); }
};

TEST_F(HitTest, LaterSiblingsAndChildrenAreOnTop) {
  Node& a = Box(*root, "A", 0, 0, 200, 200);
  Node& b = Box(*root, "B", 100, 100, 200, 200);
  Node& aKid = Box(a, "AKid", 150, 150, 20, 20);  // over B's area, but A draws first
  EXPECT_EQ(Hit({50, 50}), &a);
  EXPECT_EQ(Hit({160, 160}), &b);  // B is drawn after A and its children
  EXPECT_EQ(Hit({500, 500}), nullptr);
  a.SetAsLastSibling();
  EXPECT_EQ(Hit({160, 160}), &aKid);
  const auto all = scene.Events().RaycastAll({160, 160});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], &aKid);
  EXPECT_EQ(all[2], &b);
}

TEST_F(HitTest, LaterRootsAndDrawLayersDecideAcrossTrees) {
  Node& low = Box(*root, "Low", 0, 0, 100, 100);
  Node& board = scene.CreateRoot("Map_Classic");
  board.Transform().Stretch();
  Node& cell = Box(board, "Cell", 0, 0, 100, 100);
  EXPECT_EQ(Hit({50, 50}), &cell);
  scene.SetDrawLayers({&board, root});
  EXPECT_EQ(Hit({50, 50}), &low);
}

TEST_F(HitTest, InactiveDisabledAndNonTargetsAreSkipped) {
  Node& under = Box(*root, "Under", 0, 0, 100, 100);
  Node& over = Box(*root, "Over", 0, 0, 100, 100);
  over.SetActive(false);
  EXPECT_EQ(Hit({50, 50}), &under);
  over.SetActive(true);
  over.GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(Hit({50, 50}), &under);
  over.GetComponent<Image>()->raycastTarget = true;
  over.GetComponent<Image>()->enabled = false;
  EXPECT_EQ(Hit({50, 50}), &under);
  // A label does not block by default.
  Place(*root, "Label", 0, 0, 100, 100).AddComponent<Text>().text = "hi";
  EXPECT_EQ(Hit({50, 50}), &under);
  // A transparent image still takes hits (invisible touch area).
  Node& area = Box(*root, "Area", 0, 0, 100, 100);
  area.GetComponent<Image>()->color = Rgba::Clear();
  EXPECT_EQ(Hit({50, 50}), &area);
}

TEST_F(HitTest, GroupsLetHitsThroughOnlyWithBlocksRaycastsOff) {
  Node& under = Box(*root, "Under", 0, 0, 100, 100);
  Node& panel = Place(*root, "Panel", 0, 0, 100, 100);
  Node& inner = Box(panel, "Inner", 0, 0, 100, 100);
  auto& g = panel.AddComponent<Group>();
  g.interactable = false;
  EXPECT_EQ(Hit({50, 50}), &inner);  // not interactable still blocks
  g.blocksRaycasts = false;
  EXPECT_EQ(Hit({50, 50}), &under);
  // A nested group that ignores its parents blocks again.
  inner.AddComponent<Group>().ignoreParentGroups = true;
  EXPECT_EQ(Hit({50, 50}), &inner);
}

TEST_F(HitTest, MasksClipHitsOfEverythingUnderThem) {
  Node& view = Place(*root, "View", 100, 100, 200, 200);
  view.AddComponent<RectMask>();
  Node& content = Box(view, "Content", 0, -300, 200, 800);  // extends far below and above
  EXPECT_EQ(Hit({150, 150}), &content);
  EXPECT_EQ(Hit({150, 50}), nullptr);   // below the mask
  EXPECT_EQ(Hit({150, 450}), nullptr);  // above the mask
}

TEST_F(HitTest, ShapesTakeHitsOnlyWhereDrawn) {
  struct Case {
    ImageShape shape;
    Vec2 point;
    bool hit;
  };
  // A 100 x 100 box at the origin; ring thickness 20, corner radius 30.
  const Case cases[] = {
      {ImageShape::Circle, {50, 50}, true},     {ImageShape::Circle, {5, 5}, false},
      {ImageShape::Circle, {50, 99}, true},     {ImageShape::Ring, {50, 50}, false},
      {ImageShape::Ring, {50, 90}, true},       {ImageShape::RoundedRect, {2, 2}, false},
      {ImageShape::RoundedRect, {2, 50}, true}, {ImageShape::RoundedRect, {20, 20}, true},
      {ImageShape::Rect, {1, 1}, true},
  };
  for (const Case& c : cases) {
    SceneFixture f;
    Node& n = Box(*f.root, "Shape", 0, 0, 100, 100);
    auto* img = n.GetComponent<Image>();
    img->shape = c.shape;
    img->thickness = 20;
    img->radius = 30;
    EXPECT_EQ(f.scene.Events().Raycast(c.point) == &n, c.hit)
        << "shape " << static_cast<int>(c.shape) << " at " << c.point.x << "," << c.point.y;
  }
}

TEST_F(HitTest, RotatedAndScaledNodesHitInTheirOwnSpace) {
  Node& bar = Box(*root, "Bar", 400, 400, 200, 20);  // centre (500, 410)
  bar.Transform().pivot = {0.5f, 0.5f};
  bar.Transform().anchoredPosition = {500, 410};
  bar.Transform().rotation = 90.f;
  EXPECT_EQ(Hit({500, 490}), &bar);
  EXPECT_EQ(Hit({580, 410}), nullptr);
}

}  // namespace
}  // namespace tenfold
