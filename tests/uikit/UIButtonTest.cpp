/*
 * Drives a button with pointer events and direct clicks to check its cool-down, click sound, timer
 * clean-up and cloning. A cooling button turns off raycastTarget on its own image, so taps fall
 * through to the backdrop behind it and the fixture's click counter stands still. FrameDriver
 * moves the time on, and RecordingSound, installed in BoardSeams for the life of the fixture,
 * lists what was played.
 */
#include "uikit/UIButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Image.h"
#include "uikit/UIClickSound.h"
#include "uikit/UIKitTestSupport.h"
#include "uikit/UISound.h"

namespace tenfold {
namespace {

using ::testing::ElementsAre;
using uikit_test::FrameDriver;
using uikit_test::RecordingSound;

class UIButtonTest : public ::testing::Test {
 protected:
  UIButtonTest() {
    scene.SetScreenSize({1000, 1000});
    Node& root = scene.CreateRoot("UIRoot");
    root.Transform().Stretch();
    Node& backdrop = root.CreateChild("Backdrop");
    backdrop.Transform().Stretch();
    backdrop.AddComponent<Image>();  // what a tap hits when the button lets it through
    buttonNode = &root.CreateChild("Btn");
    buttonNode->Transform().sizeDelta = {200, 100};
    buttonNode->AddComponent<Image>();
    button = &buttonNode->AddComponent<UIButton>();
    button->onClick.AddListener([this] { ++clicks; });
    BoardSeams::Get().SetSound(&sound);
  }
  // The seam holds a pointer to the sound member, so it is cleared before that member is
  // destroyed.
  ~UIButtonTest() override { BoardSeams::Get().SetSound(nullptr); }

  void Tap() {
    // The middle of the 1000 x 1000 screen, where the button covers the backdrop.
    const Vec2 centre{500, 500};
    scene.Events().PointerDown(centre);
    scene.Events().PointerUp(centre);
  }

  TestContext t;
  Scene scene;
  // Takes t and scene, so it must be declared after both.
  FrameDriver frames{t, scene};
  RecordingSound sound;
  Node* buttonNode = nullptr;
  UIButton* button = nullptr;
  int clicks = 0;
};

TEST_F(UIButtonTest, ACoolDownSwallowsTapsUntilItEnds) {
  button->SetCDTimer(1.f);
  Tap();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(button->IsCoolingDown());

  frames.Run(0.5f);
  Tap();
  EXPECT_EQ(clicks, 1);

  // 0.5 + 0.55 = 1.05 s after the first tap. Had the swallowed tap restarted the cool-down, it
  // would still run until 1.5 s.
  frames.Run(0.55f);
  EXPECT_FALSE(button->IsCoolingDown());
  Tap();
  EXPECT_EQ(clicks, 2);

  button->SetCDTimer(0.f);  // detached: taps in a row all count
  // Outlasts the cool-down that the last tap began, so the two taps below take the count from 2 to
  // 4.
  frames.Run(1.1f);
  Tap();
  Tap();
  EXPECT_EQ(clicks, 4);
}

TEST_F(UIButtonTest, ClicksPlayTheirSoundOnlyWhileSoundIsOnAndWanted) {
  Tap();
  button->SetBtnSound("swap", true);
  Tap();
  t.store.SetInt(StoredSwitchEffectPlayer::kSoundStateKey, 0);
  Tap();
  t.store.SetInt(StoredSwitchEffectPlayer::kSoundStateKey, 1);
  button->SetBtnNeedSound(false);
  Tap();
  EXPECT_EQ(clicks, 4);
  // All four taps click, but only two are heard: the default sound, then "swap". The third is
  // muted by the stored setting, the fourth by the button's own switch.
  EXPECT_THAT(sound.played, ElementsAre("btn", "swap"));

  sound.played.clear();
  // The button's own sound is still switched off, so the one "btn" below comes from this
  // component. The second tap shows that it obeys the stored setting too.
  buttonNode->AddComponent<UIClickSound>();  // the click sound of widgets that are not buttons
  Tap();
  t.store.SetInt(StoredSwitchEffectPlayer::kSoundStateKey, 0);
  Tap();
  EXPECT_THAT(sound.played, ElementsAre("btn"));
}

TEST_F(UIButtonTest, WithoutAHitGraphicTheCoolDownWarnsAndTheButtonStaysEnabled) {
  Node& bare = scene.Root(0)->CreateChild("Bare");
  auto& plain = bare.AddComponent<UIButton>();
  plain.SetCDTimer(1.f);
  int bareClicks = 0;
  plain.onClick.AddListener([&] { ++bareClicks; });
  Log::ScopedCapture log;
  PointerEventData data;
  // Called directly because a tap has no image to hit here. With no raycastTarget to turn off,
  // each click gets through and logs its own warning.
  plain.OnPointerClick(data);
  plain.OnPointerClick(data);
  EXPECT_EQ(bareClicks, 2);
  EXPECT_THAT(log.Lines(LogLevel::Warning), ElementsAre("按钮的碰撞检测图片为空，可能导致按钮CD控制失败",
                                                        "按钮的碰撞检测图片为空，可能导致按钮CD控制失败"));
}

TEST_F(UIButtonTest, DestroyingACoolingButtonDropsItsTimer) {
  button->SetCDTimer(1.f);
  Tap();
  // Proves that the tap did start a timer, so the zero below means the destruction removed it.
  ASSERT_EQ(Scheduler::Instance().TimeEntryCount(), 1u);
  buttonNode->Destroy();
  scene.ReapDestroyed();
  EXPECT_EQ(Scheduler::Instance().TimeEntryCount(), 0u);
  frames.Run(1.1f);  // nothing left to call into the freed button
}

TEST_F(UIButtonTest, ACopyKeepsTheSetUpAndGetsItsOwnListeners) {
  button->SetBtnSound("hint", true);
  button->SetCDTimer(0.5f);
  Node& copy = scene.Root(0)->AddChild(buttonNode->Clone());
  auto* copied = copy.GetComponent<UIButton>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->BtnSound(), "hint");
  EXPECT_EQ(copied->CDTimer(), 0.5f);
  EXPECT_TRUE(copied->HasClickSound());
  // The copy must refer to its own image. If it kept the original's, cooling the copy would block
  // taps on the original, which the last two checks rule out.
  EXPECT_EQ(copied->Raycaster(), copy.GetComponent<Image>());
  PointerEventData data;
  copied->OnPointerClick(data);
  EXPECT_EQ(clicks, 0);  // the original's handler did not come along
  EXPECT_THAT(sound.played, ElementsAre("hint"));
  EXPECT_FALSE(copied->Raycaster()->raycastTarget);
  EXPECT_TRUE(button->Raycaster()->raycastTarget);
}

}  // namespace
}  // namespace tenfold
