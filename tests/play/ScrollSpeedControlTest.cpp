// The scroll joystick on the default theme's scene, driven by pointer events
// as a finger (or the mouse) drives it: when it shows and hides, the pull and
// the stop on release, the stored place, the one-time explanation, and a long
// classic board scrolled to its end and back.
#include <gtest/gtest.h>

#include <cmath>

#include "board/Map_Classic.h"
#include "board/cmd/MapCmdManager.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Group.h"
#include "engine/scene/KeyFeed.h"
#include "engine/scene/ScrollView.h"
#include "play/game/GameManager.h"
#include "play/input/ScrollSpeedControl.h"
#include "play/input/ScrollSpeedGuide.h"
#include "presentation/PresentationTestSupport.h"

namespace tenfold {
namespace {

using presentation_test::PresentationTest;

class ScrollSpeedControlTest : public PresentationTest {
 protected:
  // The joystick's explanation names the screens' text component.
  ScrollSpeedControlTest() : PresentationTest({{}, presentation_test::RegisterTextIdStandIn}) {}
  void SetUp() override {
    LoadThemeScene();
    GameManager::Instance();
  }

  ScrollSpeedControl* Build() {
    std::vector<NodeHandle> roots;
    EXPECT_TRUE(ScrollSpeedControl::BuildView(scene, "Prefabs/UI/ScrollSpeedControl", roots));
    return ScrollSpeedControl::Current();
  }

  // A classic board of `rows` full rows, as the level starts it.
  Map_Classic* ClassicOf(int rows) {
    LevelManager& level = LevelManager::Instance();
    level.SetMode(EGameMode::Classic);
    std::vector<int> values;
    for (int i = 0; i < rows * 9; ++i) values.push_back(1 + (i * 7 + i / 9) % 9);
    level.ResetCurMapFixed(values);
    level.LevelStart();
    MapCmdManager::Instance().CurMap = level.Map_Classic;
    return level.Map_Classic;
  }

  Node* Knob() { return scene.Find("/ScrollSpeedControl/Btn/ScrollSpeed"); }
  ScrollView* View() { return scene.Find("/Map_Classic/Scroll View")->GetComponent<ScrollView>(); }
  float ContentY() {
    return scene.Find("/Map_Classic/Scroll View/Viewport/Content")->Transform().anchoredPosition.y;
  }

  // Presses the knob and pulls it by `by` in small moves, a frame each.
  void PressAndPull(Vec2 by) {
    const Vec2 from = Knob()->WorldCenter();
    scene.Events().PointerDown(from);
    Step();
    for (int i = 1; i <= 10; ++i) {
      scene.Events().PointerMove({from.x + by.x * i / 10.f, from.y + by.y * i / 10.f});
      Step();
    }
    _pressAt = from;
    _pulled = by;
  }
  void Release() { scene.Events().PointerUp({_pressAt.x + _pulled.x, _pressAt.y + _pulled.y}); }

  Vec2 _pressAt, _pulled;
};

TEST_F(ScrollSpeedControlTest, AFirstRunStoresTheRightHandPlaceAndASecondKeepsTheStoredOne) {
  EXPECT_FALSE(t.store.HasKey("key__btnLocateAnchorX"));
  ScrollSpeedControl* control = Build();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(t.store.GetInt("key__btnLocateAnchorX"), static_cast<int>(control->RightBtnPos.AnchorPosition.x));
  EXPECT_EQ(t.store.GetInt("key__btnLocateAnchorY"), static_cast<int>(control->RightBtnPos.AnchorPosition.y));

  control->SetBtnPos(-120.7f, 35.9f);
  EXPECT_EQ(t.store.GetInt("key__btnLocateAnchorX"), -120) << "truncated towards zero";
  EXPECT_EQ(t.store.GetInt("key__btnLocateAnchorY"), 35);
  EXPECT_EQ(scene.Find("/ScrollSpeedControl/Btn")->Transform().anchoredPosition, (Vec2{-120.f, 35.f}));

  scene.Find("/ScrollSpeedControl")->Destroy();
  scene.ReapDestroyed();
  Build();
  EXPECT_EQ(scene.Find("/ScrollSpeedControl/Btn")->Transform().anchoredPosition, (Vec2{-120.f, 35.f}));
}

TEST_F(ScrollSpeedControlTest, ShowsFromTheRowInSightWithAFadeAndHidesWhenRowsGo) {
  t.store.SetInt("key__completeScrollSpeedGuide", 1);  // the explanation has its own test
  ScrollSpeedControl* control = Build();
  EXPECT_EQ(control->LineInSight(), 840 / 60 - 3);

  // Six full rows: the copy of the active digits ends at row 11 exactly.
  Map_Classic* board = ClassicOf(6);
  GameManager::Instance().OnGameStart.Invoke();
  EXPECT_FALSE(control->IsShowing());
  board->SpawnNewNodes();
  ASSERT_EQ(board->NodeList.back()->Index.x, control->LineInSight());
  EXPECT_TRUE(control->IsShowing());
  EXPECT_FLOAT_EQ(control->Alpha(), 0.f) << "the fade starts from nothing";
  Run(0.3f);
  EXPECT_FLOAT_EQ(control->Alpha(), ScrollSpeedControl::kRestAlpha);

  board->Undo();
  EXPECT_FALSE(control->IsShowing());
  EXPECT_FLOAT_EQ(control->Alpha(), 0.f);

  // Game end hides it; survival never changes it.
  board->SpawnNewNodes();
  EXPECT_TRUE(control->IsShowing());
  GameManager::Instance().OnGameEnd.Invoke(false);
  EXPECT_FALSE(control->IsShowing());
  LevelManager::Instance().GameMode = EGameMode::Survival;
  control->OnMapChange(board);
  EXPECT_FALSE(control->IsShowing());
}

TEST_F(ScrollSpeedControlTest, APullScrollsByItsLengthAndTheReleaseStopsTheBoardAtOnce) {
  t.store.SetInt("key__completeScrollSpeedGuide", 1);
  ScrollSpeedControl* control = Build();
  ClassicOf(30);
  GameManager::Instance().OnGameStart.Invoke();
  ASSERT_TRUE(control->IsShowing());
  Run(0.3f);

  PressAndPull({0.f, -80.f});
  EXPECT_FLOAT_EQ(control->AskedVelocity().y, 80.f * control->Speed) << "down scrolls towards the end";
  Node* force = scene.Find("/ScrollSpeedControl/Btn/Force");
  EXPECT_NEAR(force->Transform().sizeDelta.y, 80.f, 0.01f) << "the arrow stretches with the pull";
  EXPECT_NEAR(force->Transform().rotation, 0.f, 0.01f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(control->Alpha(), 1.f) << "held: fully shown";
  const float moving = ContentY();
  Step();
  EXPECT_GT(ContentY(), moving);

  Release();
  EXPECT_EQ(View()->velocity, (Vec2{0.f, 0.f})) << "stopped in the frame of the release";
  EXPECT_EQ(Knob()->Transform().anchoredPosition, (Vec2{0.f, 0.f})) << "the knob goes home";
  Step();
  const float stopped = ContentY();
  Run(0.5f);
  EXPECT_FLOAT_EQ(ContentY(), stopped) << "no coasting";
  EXPECT_FLOAT_EQ(control->Alpha(), ScrollSpeedControl::kRestAlpha);

  // Sideways scrolls like down; up scrolls back.
  PressAndPull({60.f, 0.f});
  EXPECT_GT(control->AskedVelocity().y, 0.f);
  Release();
  PressAndPull({0.f, 50.f});
  EXPECT_FLOAT_EQ(control->AskedVelocity().y, -50.f * control->Speed);
  Release();
}

TEST_F(ScrollSpeedControlTest, AFortyRowClassicBoardScrollsToItsEndAndBackByTouch) {
  t.store.SetInt("key__completeScrollSpeedGuide", 1);
  Build();
  ClassicOf(40);
  GameManager::Instance().OnGameStart.Invoke();
  Run(0.3f);
  ASSERT_NEAR(View()->VerticalNormalizedPosition(), 1.f, 1e-3f);

  PressAndPull({0.f, -120.f});
  for (int i = 0; i < 600 && View()->VerticalNormalizedPosition() > 0.001f; ++i) Step();
  Release();
  Run(1.f);  // an overshoot springs back to the edge
  EXPECT_NEAR(View()->VerticalNormalizedPosition(), 0.f, 1e-3f) << "the last row is in view";

  PressAndPull({0.f, 120.f});
  for (int i = 0; i < 600 && View()->VerticalNormalizedPosition() < 0.999f; ++i) Step();
  Release();
  Run(1.f);
  EXPECT_NEAR(View()->VerticalNormalizedPosition(), 1.f, 1e-3f) << "back at the first row";
}

// A player without a mouse (the keyboard, or a controller's A, which comes
// as Enter) moves the explanation on as a tap does: nothing else can reach
// the game under it.
TEST_F(ScrollSpeedControlTest, EnterOrSpaceMovesTheExplanationOnAsATapDoes) {
  ScrollSpeedControl* control = Build();
  SlideGuideRoot* slides = control->GuideControl()->GuideRoot();
  ASSERT_NE(slides, nullptr);
  ClassicOf(30);
  GameManager::Instance().OnGameStart.Invoke();
  ASSERT_TRUE(slides->IsShowing());
  ASSERT_GE(slides->StepCount(), 2);
  auto press = [&](const char* key) {
    KeyFeed::Current().BeginFrame();
    KeyFeed::Current().Press(key);
    Step();
    KeyFeed::Current().BeginFrame();
    Step();
  };
  press("return");
  EXPECT_EQ(slides->StepIndex(), 0) << "a step stays a second, for keys too";
  Run(1.1f);
  press("return");
  EXPECT_EQ(slides->StepIndex(), 1);
  Run(1.1f);
  press("a");
  EXPECT_EQ(slides->StepIndex(), 1) << "only the keys that tap";
  ASSERT_EQ(slides->StepCount(), 2);
  press("space");
  EXPECT_EQ(control->GuideControl()->GuideRoot(), nullptr) << "the last step leaves";
}

TEST_F(ScrollSpeedControlTest, TheExplanationShowsOnceAndItsStepsTakeASecondEach) {
  ScrollSpeedControl* control = Build();
  ScrollSpeedGuide* guide = control->GuideControl();
  ASSERT_NE(guide, nullptr);
  SlideGuideRoot* slides = guide->GuideRoot();
  ASSERT_NE(slides, nullptr);
  EXPECT_FALSE(slides->IsShowing()) << "built hidden";

  ClassicOf(30);
  GameManager::Instance().OnGameStart.Invoke();
  ASSERT_TRUE(slides->IsShowing());
  EXPECT_EQ(t.store.GetInt("key__completeScrollSpeedGuide"), 1) << "seen as soon as it shows";
  ASSERT_GE(slides->StepCount(), 2);

  const Vec2 centre{360.f, 640.f};
  auto tap = [&] {
    scene.Events().PointerDown(centre);
    Step();
    scene.Events().PointerUp(centre);
    Step();
  };
  Run(0.5f);
  tap();
  EXPECT_EQ(slides->StepIndex(), 0) << "too soon";
  Run(0.6f);
  tap();
  EXPECT_EQ(slides->StepIndex(), 1);
  tap();
  EXPECT_EQ(slides->StepIndex(), 1);
  Run(1.1f);
  // The last tap destroys the slides: count their steps before.
  const int steps = slides->StepCount();
  for (int i = 1; i < steps; ++i) {
    tap();
    Run(1.1f);
  }
  scene.ReapDestroyed();
  EXPECT_EQ(guide->GuideRoot(), nullptr) << "gone after the last step";

  // Shown once per installation.
  GameManager::Instance().OnGameEnd.Invoke(false);
  GameManager::Instance().OnGameStart.Invoke();
  EXPECT_TRUE(control->IsShowing());
  EXPECT_EQ(guide->GuideRoot(), nullptr);
}

}  // namespace
}  // namespace tenfold
