// Tweens: ease endpoints, delay and start capture, complete-now, kill,
// callback order, paths, loops, and targets destroyed mid-tween.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/scene/Group.h"
#include "engine/scene/Tween.h"

namespace tenfold {
namespace {

using testing_scene::SceneFixture;

// Drives easing curves and tweens with hand-stepped time, so results depend on no clock. The
// fixture tests start tweens through the scene's manager, step it by a tenth of a second unless
// told otherwise, then read the node or component being changed. Some keep the handle as well,
// since it can still be asked for its state after the manager has dropped the tween. Linear easing
// is set where a halfway number is expected, which makes that number plain arithmetic.
TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (Ease e :
       {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
        Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InBack, Ease::OutBack, Ease::InOutBack}) {
    EXPECT_NEAR(EaseValue(e, 0.f), 0.f, 1e-5f) << static_cast<int>(e);
    EXPECT_NEAR(EaseValue(e, 1.f), 1.f, 1e-5f) << static_cast<int>(e);
  }
  EXPECT_NEAR(EaseValue(Ease::Linear, 0.25f), 0.25f, 1e-6f);
  EXPECT_NEAR(EaseValue(Ease::OutSine, 0.5f), 0.70711f, 1e-4f);
  EXPECT_NEAR(EaseValue(Ease::InOutSine, 0.5f), 0.5f, 1e-5f);
  EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0.f);   // pulls back first
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.f);  // overshoots
}

class Tweens : public ::testing::Test, public SceneFixture {
 protected:
  TweenManager& tw() { return scene.Tweens(); }
  // Advances the tween manager alone, not the whole scene, by n * dt seconds: Frames(5) is half a
  // second.
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) tw().Update(dt);
  }
};

TEST_F(Tweens, MoveWaitsItsDelayAndStartsFromWhereTheNodeIsThen) {
  Node& n = root->CreateChild("N");
  auto t = tw().Move(n, {100, 0}, 1.f);
  t->SetDelay(0.5f).SetEase(Ease::Linear);
  Frames(4);  // 0.4 s: still waiting
  EXPECT_EQ(n.Transform().anchoredPosition, (Vec2{0, 0}));
  // The start is read when the delay ends, not when the tween is made. From 50 to 100, half done
  // gives 50 + 50 * 0.5 = 75; a start taken at creation would give 50.
  n.Transform().anchoredPosition = {50, 0};  // moved before the tween starts
  Frames(1);                                 // 0.5 s: starts, 0 s in
  Frames(5);                                 // 0.5 s in
  EXPECT_NEAR(n.Transform().anchoredPosition.x, 75.f, 1e-3f);
  // One frame more than the half second left, so rounding in the summed steps cannot leave the
  // tween just short of its end.
  Frames(6);
  EXPECT_EQ(n.Transform().anchoredPosition, (Vec2{100, 0}));  // exact end
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(tw().ActiveCount(), 0u);
}

TEST_F(Tweens, CompleteJumpsToTheEndAndCallsBackOnceKillDoesNot) {
  Node& n = root->CreateChild("N");
  int done = 0;
  auto t = tw().Scale(n, 0.f, 1.f);
  t->OnComplete([&done] { ++done; });
  Frames(2);
  t->Complete();
  EXPECT_EQ(n.Transform().localScale, (Vec2{0, 0}));
  EXPECT_EQ(done, 1);
  // Already completed: neither a second Complete, nor Kill(true), nor two more seconds of frames
  // may run the callback again.
  t->Complete();
  t->Kill(true);
  Frames(20);
  EXPECT_EQ(done, 1);

  int killedDone = 0;
  auto k = tw().Scale(n, 2.f, 1.f);
  k->OnComplete([&killedDone] { ++killedDone; });
  Frames(5);
  const Vec2 mid = n.Transform().localScale;
  k->Kill();
  Frames(20);
  EXPECT_EQ(killedDone, 0);
  EXPECT_EQ(n.Transform().localScale, mid);  // stays where it was

  // Kill(true) completes: end value and callback.
  auto kc = tw().Scale(n, 3.f, 1.f);
  kc->OnComplete([&killedDone] { ++killedDone; });
  // Killed before any update has run, and it still lands on its end value.
  kc->Kill(true);
  EXPECT_EQ(n.Transform().localScale, (Vec2{3, 3}));
  EXPECT_EQ(killedDone, 1);
}

TEST_F(Tweens, CallbacksRunInCreationOrderAndNewTweensStartNextUpdate) {
  Node& n = root->CreateChild("N");
  std::vector<std::string> order;
  TweenerPtr chained;
  tw().Delay(0.2f, [&] {
    order.push_back("first");
    // With no duration this tween could finish at once if the running update picked it up; the two
    // checks of order show that it waits for the next one.
    chained = tw().Float(0.f, 1.f, 0.f, [&order](float v) {
      if (v == 1.f) order.push_back("chained");
    });
  });
  tw().Move(n, {10, 10}, 0.2f)->OnComplete([&] { order.push_back("second"); });
  Frames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "chained"}));
}

TEST_F(Tweens, FadesGroupAndGraphicAlpha) {
  Node& n = Box(*root, "N", 0, 0, 10, 10);
  auto& g = n.AddComponent<Group>();
  auto* img = n.GetComponent<Image>();
  tw().Fade(g, 0.f, 1.f)->SetEase(Ease::Linear);
  tw().Fade(*img, 0.5f, 1.f)->SetEase(Ease::Linear);
  Frames(5);
  EXPECT_NEAR(g.alpha, 0.5f, 1e-4f);
  // Both alphas start at 1: halfway to 0 is 0.5, and halfway to 0.5 is 0.75.
  EXPECT_NEAR(img->color.a, 0.75f, 1e-4f);
  Frames(5);
  EXPECT_EQ(g.alpha, 0.f);
  EXPECT_EQ(img->color.a, 0.5f);
}

TEST_F(Tweens, PathRunsFromTheStartThroughThePointsToTheEnd) {
  Node& n = root->CreateChild("N");
  n.Transform().anchoredPosition = {0, 0};
  const Vec2 control{80, 160}, target{100, 0};
  auto t = tw().Path(n, {control, target}, 1.f);
  t->SetEase(Ease::Linear);
  float closest = 1e9f;
  for (int i = 0; i < 100; ++i) {
    tw().Update(0.01f);
    closest = std::min(closest, (n.Transform().anchoredPosition - control).Length());
  }
  EXPECT_EQ(n.Transform().anchoredPosition, target);
  EXPECT_LT(closest, 3.f);  // passes (close to) the control point
  EXPECT_EQ(CatmullRom({{0, 0}, control, target}, 0.5f), control);
  EXPECT_EQ(CatmullRom({{0, 0}, control, target}, 0.f), (Vec2{0, 0}));
}

TEST_F(Tweens, DestroyedTargetsStopSilently) {
  Node& n = root->CreateChild("N");
  int done = 0;
  tw().Move(n, {100, 0}, 1.f)->OnComplete([&done] { ++done; });
  auto& g = n.AddComponent<Group>();
  tw().Fade(g, 0.f, 1.f);
  // The node passed last ties the delay to that node's life, so its callback is dropped with the
  // node.
  tw().Delay(
      0.5f, [&done] { ++done; }, &n);
  Frames(2);
  n.Destroy();
  scene.ReapDestroyed();  // memory gone: the tweens must not touch it
  Frames(20);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tw().ActiveCount(), 0u);
}

TEST_F(Tweens, KillByTargetAndFromInsideCallbacks) {
  Node& a = root->CreateChild("A");
  Node& b = root->CreateChild("B");
  tw().Move(a, {1, 1}, 1.f);
  tw().Scale(a, 2.f, 1.f);
  auto onB = tw().Move(b, {5, 5}, 1.f);
  // A callback that kills another running tween.
  tw().Delay(0.1f, [&] { tw().Kill(b); });
  EXPECT_TRUE(tw().IsTweening(a));
  // The count covers the move and the scale of a; b's move and the delay are left running.
  EXPECT_EQ(tw().Kill(a), 2);
  EXPECT_FALSE(tw().IsTweening(a));
  // The delay ends in this frame, so Kill(b) runs while the manager is in the middle of its own
  // Update.
  Frames(1);
  EXPECT_FALSE(onB->IsActive());
  EXPECT_EQ(tw().ActiveCount(), 0u);
}

TEST_F(Tweens, YoyoLoopsReturnAndRestartReplays) {
  Node& n = root->CreateChild("N");
  auto t = tw().Move(n, {100, 0}, 1.f);
  // Two yoyo loops are one trip out and one back, two seconds in all. At 1.5 s the way back is
  // half done: 100 - 50 = 50. With autoKill off the finished tween stays active, ready for
  // Restart.
  t->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).SetAutoKill(false);
  Frames(15);
  EXPECT_NEAR(n.Transform().anchoredPosition.x, 50.f, 1e-3f);  // on the way back
  Frames(10);
  EXPECT_EQ(n.Transform().anchoredPosition.x, 0.f);
  EXPECT_TRUE(t->IsComplete());
  EXPECT_TRUE(t->IsActive());  // kept: autoKill off
  t->Restart();
  Frames(5);
  EXPECT_NEAR(n.Transform().anchoredPosition.x, 50.f, 1e-3f);
}

}  // namespace
}  // namespace tenfold
