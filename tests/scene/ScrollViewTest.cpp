// Scroll view: normalized position mapping, dragging and its switch, the
// wheel, inertia decay and elastic return.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/scene/RectMask.h"
#include "engine/scene/ScrollView.h"

namespace tenfold {
namespace {

using testing_scene::SceneFixture;

// A 500 x 500 view at the origin over a 2000-high content anchored at its top.
class Scroll : public ::testing::Test, public SceneFixture {
 protected:
  ScrollView* sv;
  Node* content;
  void SetUp() override {
    Node& view = Box(*root, "List", 0, 0, 500, 500);
    Node& viewport = view.CreateChild("Viewport");
    viewport.Transform().Stretch();
    content = &viewport.CreateChild("Content");
    auto& rt = content->Transform();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, 2000};
    sv = &view.AddComponent<ScrollView>();
    sv->SetContent(content);
    sv->SetViewport(&viewport);
  }
  float OffsetY() const { return content->Transform().anchoredPosition.y; }
  void Frames(int n, float dt = 1.f / 60) {
    for (int i = 0; i < n; ++i) scene.LateUpdate(dt);
  }
};

TEST_F(Scroll, NormalizedPositionOneIsTheTop) {
  EXPECT_NEAR(sv->VerticalNormalizedPosition(), 1.f, 1e-4f);
  sv->SetVerticalNormalizedPosition(0.f);
  EXPECT_NEAR(OffsetY(), 1500.f, 1e-2f);
  sv->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(OffsetY(), 750.f, 1e-2f);
  content->Transform().anchoredPosition.y = 300;
  EXPECT_NEAR(sv->VerticalNormalizedPosition(), 0.8f, 1e-4f);
  EXPECT_NE(sv->Viewport()->GetComponent<RectMask>(), nullptr);  // the viewport clips
}

TEST_F(Scroll, ShortContentRestsAtTheTopAndIgnoresSets) {
  content->Transform().sizeDelta = {0, 300};
  EXPECT_NEAR(sv->VerticalNormalizedPosition(), 1.f, 1e-4f);
  sv->SetVerticalNormalizedPosition(0.f);
  EXPECT_NEAR(OffsetY(), 0.f, 1e-4f);
  Frames(30);
  EXPECT_NEAR(OffsetY(), 0.f, 1e-2f);  // elastic keeps it at the top, not the bottom
}

TEST_F(Scroll, DragMovesContentWithTheFinger) {
  Drag({250, 100}, {250, 300});
  EXPECT_NEAR(OffsetY(), 200.f, 1e-2f);
}

TEST_F(Scroll, SwitchedOffVerticalBlocksDragsAndWheelButNotCode) {
  sv->vertical = false;
  Drag({250, 100}, {250, 300});
  EXPECT_NEAR(OffsetY(), 0.f, 1e-4f);
  scene.Events().Wheel({250, 250}, -1.f);
  EXPECT_NEAR(OffsetY(), 0.f, 1e-4f);
  sv->SetVerticalNormalizedPosition(0.f);  // scrolling by code still works
  EXPECT_NEAR(OffsetY(), 1500.f, 1e-2f);
  sv->velocity = {0, 500};
  Frames(1);
  EXPECT_EQ(sv->velocity.y, 0.f);
  EXPECT_NEAR(OffsetY(), 1500.f, 1e-2f);
}

TEST_F(Scroll, WheelScrollsBySensitivity) {
  scene.Events().Wheel({250, 250}, -1.f);  // towards the user: further down the list
  EXPECT_NEAR(OffsetY(), 60.f, 1e-2f);
  scene.Events().Wheel({250, 250}, 1.f);
  EXPECT_NEAR(OffsetY(), 0.f, 1e-2f);
}

TEST_F(Scroll, VelocityDecaysByTheRatePerSecondAndStops) {
  content->Transform().anchoredPosition.y = 500;
  sv->velocity = {0, 1000};
  Frames(60);
  EXPECT_NEAR(sv->velocity.y, 135.f, 2.f);  // 0.135 per second
  const float after1s = OffsetY();
  EXPECT_GT(after1s, 500.f + 400.f);
  Frames(600);
  EXPECT_EQ(sv->velocity.y, 0.f);
  EXPECT_LE(OffsetY(), 1500.f + 1e-2f);
}

TEST_F(Scroll, AFlickKeepsMovingAfterRelease) {
  scene.Events().PointerDown({250, 100});
  for (int i = 1; i <= 5; ++i) {
    scene.Events().PointerMove({250, 100.f + 20.f * i});
    Frames(1);
  }
  scene.Events().PointerUp({250, 200});
  EXPECT_GT(sv->velocity.y, 100.f);
  const float atRelease = OffsetY();
  Frames(10);
  EXPECT_GT(OffsetY(), atRelease + 10.f);
  // A new press stops the inertia.
  scene.Events().PointerDown({250, 250});
  EXPECT_EQ(sv->velocity.y, 0.f);
  scene.Events().PointerUp({250, 250});
}

TEST_F(Scroll, ElasticPullsBackPastTheTop) {
  Drag({250, 400}, {250, 100});  // pull the content down by 300 past its top
  EXPECT_LT(OffsetY(), 0.f);
  EXPECT_GT(OffsetY(), -300.f);  // rubber band: less than the finger moved
  Frames(120);
  EXPECT_NEAR(OffsetY(), 0.f, 0.5f);
}

TEST_F(Scroll, ClampedNeverLeavesTheBounds) {
  sv->movementType = MovementType::Clamped;
  Drag({250, 400}, {250, 100});
  EXPECT_NEAR(OffsetY(), 0.f, 1e-2f);
  content->Transform().anchoredPosition.y = 1400;
  sv->velocity = {0, 3000};
  Frames(60);
  EXPECT_NEAR(OffsetY(), 1500.f, 1e-2f);
}

}  // namespace
}  // namespace tenfold
