/*
 * Shows the loading cover through LoadingManager and checks that it lies on the top canvas,
 * catches touches, and runs its dot animation until it is closed. The fixture starts the real
 * screens through Boot and then initialises UIManager. Time passes only through Frames, which
 * steps the clock and hands the same delta to the loading manager and to the scene's tweens.
 */
#include "screens/menu/LoadingUI.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "screens/RegisterScreens.h"
#include "support/TestContext.h"
#include "uikit/LoadingManager.h"
#include "uikit/SceneHolder.h"
#include "play/boot/Boot.h"
#include "uikit/UIManager.h"

namespace tenfold {
namespace {

class LoadingUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene().SetScreenSize({720, 1280});
    boot.Start({RunOptions::Reach::Screens});
    UIManager::Instance().Initialize();
  }
  Scene& scene() { return SceneHolder::Instance().Current(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      t.clock.Step();
      LoadingManager::Instance().Update(t.clock.DeltaTime());
      scene().Tweens().Update(t.clock.DeltaTime());
    }
  }

  TestContext t;
  Boot boot{{TENFOLD_ASSETS_DIR, {RegisterScreens}}};
};

TEST_F(LoadingUITest, TheCoverLiesOnTopTakesEveryTouchAndPulsesOnlyWhileShown) {
  Log::ScopedCapture log;
  UIManager& ui = UIManager::Instance();
  // Something beneath that would otherwise get the touch.
  Node& below = ui.BottomCanvas()->CreateChild("Below");
  below.Transform().Stretch();
  LoadingManager::Instance().ShowLoading();
  Node* cover = ui.GetGameUIRoot(LoadingUI::NAME);
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->Parent(), ui.TopCanvas());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);  // every widget bound

  // Near two opposite corners and at the centre of the 720 x 1280 screen set in SetUp.
  for (Vec2 p : {Vec2{10, 10}, Vec2{360, 640}, Vec2{710, 1270}}) {
    Node* hit = scene().Events().Raycast(p);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(*cover)) << hit->Path();
  }

  // This pointer is used again after the cover has closed, so closing has to hide the cover and
  // keep its nodes alive.
  Node* dot = cover->Find("Progress/Dot1");
  ASSERT_NE(dot, nullptr);
  EXPECT_TRUE(scene().Tweens().IsTweening(*dot));
  Frames(30);
  EXPECT_NE(dot->Transform().localScale.x, 1.f);

  LoadingManager::Instance().CloseLoading();
  Frames(60);
  EXPECT_FALSE(ui.IsTheUIShowing(LoadingUI::NAME));
  EXPECT_FALSE(scene().Tweens().IsTweening(*dot));
  EXPECT_EQ(scene().Events().Raycast({360, 640}), nullptr);  // nothing with a graphic below
}

}  // namespace
}  // namespace tenfold
