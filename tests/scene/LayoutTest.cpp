// World rects from anchors, pivots, offsets and nested scale (y up).
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace tenfold {
namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.w, w, 1e-3f);
  EXPECT_NEAR(r.h, h, 1e-3f);
}

struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, pos, size;
  Rect expected;  // world rect inside a 400 x 200 parent at (100, 50)
};

// ctest lists each case with its printed parameter: a few words, not its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTable, WorldRectInsideParent) {
  const LayoutCase& c = GetParam();
  Scene scene;
  scene.SetScreenSize({1000, 1000});
  Node& parent = scene.CreateRoot("P");
  auto& pr = parent.Transform();
  pr.anchorMin = pr.anchorMax = {0, 0};
  pr.pivot = {0, 0};
  pr.anchoredPosition = {100, 50};
  pr.sizeDelta = {400, 200};
  Node& child = parent.CreateChild("C");
  auto& cr = child.Transform();
  cr.anchorMin = c.anchorMin;
  cr.anchorMax = c.anchorMax;
  cr.pivot = c.pivot;
  cr.anchoredPosition = c.pos;
  cr.sizeDelta = c.size;
  ExpectRect(child.WorldRect(), c.expected.x, c.expected.y, c.expected.w, c.expected.h);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, LayoutTable,
    ::testing::Values(
        // point anchor at the centre, centred pivot
        LayoutCase{"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 40}, {250, 130, 100, 40}},
        // point anchor top-left, pivot top-left, moved right and down
        LayoutCase{"topLeft", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {60, 60}, {110, 170, 60, 60}},
        // pivot bottom-right at the bottom-right anchor
        LayoutCase{"bottomRight", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {50, 30}, {450, 50, 50, 30}},
        // stretched on both axes with 10-unit insets (offsets -20 in size)
        LayoutCase{"stretchInset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, {110, 60, 380, 180}},
        // stretched horizontally, fixed height along the top edge
        LayoutCase{"topBar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 40}, {100, 210, 400, 40}},
        // anchors spanning the right half, offset pos moves the whole rect
        LayoutCase{"rightHalf", {.5f, 0}, {1, 1}, {0, 0}, {5, 0}, {0, 0}, {305, 50, 200, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Layout, RootsLayOutAgainstTheScreen) {
  Scene scene;
  scene.SetScreenSize({720, 1280});
  Node& root = scene.CreateRoot("UIRoot");
  root.Transform().Stretch();
  ExpectRect(root.WorldRect(), 0, 0, 720, 1280);
}

TEST(Layout, NestedScaleAppliesAboutEachPivot) {
  Scene scene;
  scene.SetScreenSize({1000, 1000});
  Node& outer = scene.CreateRoot("Outer");  // 200 x 200 centred at (500, 500)
  outer.Transform().sizeDelta = {200, 200};
  outer.Transform().localScale = {2, 2};
  Node& inner = outer.CreateChild("Inner");
  inner.Transform().anchorMin = inner.Transform().anchorMax = {1, 1};  // the outer's top-right corner
  inner.Transform().pivot = {1, 1};
  inner.Transform().sizeDelta = {50, 20};
  inner.Transform().localScale = {0.5f, 0.5f};
  // The outer spans 300..700; the inner's pivot sits at (700, 700); its rect
  // is 50 x 20 scaled by 0.5 then 2 = 50 x 20 extending left and down.
  ExpectRect(outer.WorldRect(), 300, 300, 400, 400);
  ExpectRect(inner.WorldRect(), 650, 680, 50, 20);
  EXPECT_NEAR(inner.WorldMatrix().ScaleFactors().x, 1.f, 1e-5f);
  // World to local and back.
  const Vec2 local = inner.WorldToLocal({675, 690});
  EXPECT_NEAR(local.x, -25.f, 1e-3f);
  EXPECT_NEAR(local.y, -10.f, 1e-3f);
}

TEST(Layout, RotationTurnsCornersAboutThePivot) {
  Scene scene;
  scene.SetScreenSize({1000, 1000});
  Node& n = scene.CreateRoot("N");
  n.Transform().sizeDelta = {100, 20};
  n.Transform().rotation = 90.f;
  ExpectRect(n.WorldRect(), 490, 450, 20, 100);
}

TEST(Layout, OffsetsAndAnchoredPositionForWorldAgree) {
  Scene scene;
  scene.SetScreenSize({800, 600});
  Node& root = scene.CreateRoot("R");
  root.Transform().Stretch();
  Node& n = root.CreateChild("N");
  n.Transform().anchorMin = {0, 0};
  n.Transform().anchorMax = {1, 1};
  n.Transform().SetOffsets({10, 20}, {-30, -40});
  ExpectRect(n.WorldRect(), 10, 20, 760, 540);
  EXPECT_EQ(n.Transform().OffsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(n.Transform().OffsetMax(), (Vec2{-30, -40}));

  Node& m = root.CreateChild("M");
  m.Transform().anchoredPosition = m.AnchoredPositionForWorld({100, 100});
  EXPECT_NEAR(m.WorldCenter().x, 100.f, 1e-3f);
  EXPECT_NEAR(m.WorldCenter().y, 100.f, 1e-3f);
}

}  // namespace
}  // namespace tenfold
