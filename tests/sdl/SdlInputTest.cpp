// SDL events into the scene's input: mouse as pointer 0, fingers, the fake
// mouse events of touch screens, the back key, the wheel, lost focus.
#include "SdlTestSupport.h"
#include "engine/scene/Button.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Image.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "sdl/SdlInput.h"

namespace tenfold {
namespace {

// Sits on the same node as the button and counts the scroll events that reach it, which shows
// whether the wheel went to what is under the pointer.
struct ScrollCounter : ClonableComponent<ScrollCounter>, IScrollHandler {
  int scrolls = 0;
  float lastY = 0;
  void OnScroll(PointerEventData& e) override {
    ++scrolls;
    lastY = e.scrollDelta.y;
  }
};

// Feeds hand-made SDL events to SdlInput and reads the results from the scene: touches, clicks,
// scrolls and the back key. No window is opened, because HandleEvent takes the viewport as an
// argument.
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.SetScreenSize({720, 1280});
    Node& root = scene.CreateRoot("UIRoot");
    root.Transform().Stretch();
    // A button over the top half of the screen (window y 0..640 at scale 1).
    Node& top = root.CreateChild("Top");
    // Anchors from half height to the top with a zero sizeDelta give a rect of design y 640 to
    // 1280 over the full width.
    top.Transform().anchorMin = {0, 0.5f};
    top.Transform().anchorMax = {1, 1};
    top.Transform().sizeDelta = {0, 0};
    top.AddComponent<Image>();
    top.AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
    scroller = &top.AddComponent<ScrollCounter>();
    input.BeginFrame(scene);
  }

  // SDL_Event is a union, so only the member that belongs to the type is filled. Passing
  // SDL_TOUCH_MOUSEID as which marks the event as one that SDL made from a touch.
  SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
  // Finger positions are fractions of the window with y down. At this size (0.5, 0.25) is window
  // (360, 320), or design (360, 960).
  SDL_Event Finger(Uint32 type, SDL_FingerID id, float nx, float ny) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    return e;
  }
  SDL_Event Key(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }
  // Returns whether SdlInput used the event, which is how the tests tell ignored events from
  // handled ones.
  bool Feed(const SDL_Event& e) { return input.HandleEvent(e, scene, viewport); }

  Scene scene;
  SdlInput input;
  // Design, pixels and window are the same size, so only the direction of y changes. A test may
  // replace this before it feeds events.
  Viewport viewport = Viewport::Fit(720, 1280, 720, 1280, 720, 1280);
  ScrollCounter* scroller = nullptr;
  int clicks = 0;
};

TEST_F(SdlInputTest, MouseIsTheFirstTouchAndClicks) {
  EXPECT_TRUE(Feed(Mouse(SDL_MOUSEBUTTONDOWN, 360, 300)));
  ASSERT_EQ(scene.GetInput().TouchCount(), 1);
  EXPECT_EQ(scene.GetInput().GetTouch(0)->fingerId, 0);
  EXPECT_EQ(scene.GetInput().GetTouch(0)->position, (Vec2{360, 980})) << "window y down, design y up";
  // Released two pixels from the press, which must still count as a click and not as a drag.
  EXPECT_TRUE(Feed(Mouse(SDL_MOUSEBUTTONUP, 362, 302)));
  EXPECT_EQ(clicks, 1);
  // A press on the lower half misses the button.
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 360, 1000));
  Feed(Mouse(SDL_MOUSEBUTTONUP, 360, 1000));
  EXPECT_EQ(clicks, 1);
}

TEST_F(SdlInputTest, HiDpiAndLetterboxedWindowsMapToDesignUnits) {
  viewport = Viewport::Fit(720, 1280, 2000, 1280, 1000, 640);  // twice the pixels, bars on the sides
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 500, 100));
  ASSERT_EQ(scene.GetInput().TouchCount(), 1);
  // The scale is min(2000 / 720, 1280 / 1280) = 1 and the bars are (2000 - 720) / 2 = 640 pixels
  // wide. Window (500, 100) is pixel (1000, 200), which gives x = 1000 - 640 = 360 and y = 1280 -
  // 200 = 1080.
  const Vec2 p = scene.GetInput().GetTouch(0)->position;
  EXPECT_NEAR(p.x, 360, 0.01);
  EXPECT_NEAR(p.y, 1080, 0.01);
}

TEST_F(SdlInputTest, FakeMouseEventsFromTouchAreIgnored) {
  EXPECT_TRUE(Feed(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f)));
  // SDL also reports a touch as mouse events. Taking both would press twice for one tap, so those
  // marked with the touch id are refused.
  EXPECT_FALSE(Feed(Mouse(SDL_MOUSEBUTTONDOWN, 360, 320, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(Feed(Mouse(SDL_MOUSEMOTION, 100, 320, SDL_TOUCH_MOUSEID)));
  ASSERT_EQ(scene.GetInput().TouchCount(), 1);
  EXPECT_EQ(scene.GetInput().GetTouch(0)->fingerId, 0) << "a lone finger is the first touch";
  EXPECT_NEAR(scene.GetInput().GetTouch(0)->position.y, 960, 0.01);
  EXPECT_TRUE(Feed(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f)));
  EXPECT_FALSE(Feed(Mouse(SDL_MOUSEBUTTONUP, 360, 320, SDL_TOUCH_MOUSEID)));
  EXPECT_EQ(clicks, 1) << "one tap, one click";
  EXPECT_EQ(input.FingerCount(), 0);
}

TEST_F(SdlInputTest, SecondFingerGetsTheNextPointerAndUnknownFingersAreIgnored) {
  Feed(Finger(SDL_FINGERDOWN, 10, 0.5f, 0.25f));
  Feed(Finger(SDL_FINGERDOWN, 11, 0.5f, 0.75f));
  ASSERT_EQ(scene.GetInput().TouchCount(), 2);
  EXPECT_EQ(scene.GetInput().GetTouch(1)->fingerId, 1);
  EXPECT_FALSE(Feed(Finger(SDL_FINGERMOTION, 99, 0.1f, 0.1f)));
  EXPECT_FALSE(Feed(Finger(SDL_FINGERUP, 99, 0.1f, 0.1f)));
  Feed(Finger(SDL_FINGERUP, 10, 0.5f, 0.25f));
  Feed(Finger(SDL_FINGERDOWN, 12, 0.5f, 0.25f));  // id 0 is free again
  // Finger 11 keeps pointer 1 while finger 12 takes over pointer 0. A pointer's id stays fixed for
  // as long as its finger is down.
  EXPECT_EQ(input.FingerCount(), 2);
  EXPECT_FALSE(Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10))) << "the mouse cannot take a held pointer 0";
}

TEST_F(SdlInputTest, EscapeAndAndroidBackAreTheBackKeyForOneFrame) {
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    EXPECT_TRUE(Feed(Key(key)));
    EXPECT_TRUE(scene.GetInput().backKeyDown);
    // backKeyDown lasts until the next BeginFrame, so the main loop has to call it once per frame
    // before feeding events.
    input.BeginFrame(scene);
    EXPECT_FALSE(scene.GetInput().backKeyDown);
  }
  EXPECT_FALSE(Feed(Key(SDLK_ESCAPE, true))) << "key repeat is not another press";
  EXPECT_FALSE(scene.GetInput().backKeyDown);
  EXPECT_FALSE(Feed(Key(SDLK_a)));
  EXPECT_TRUE(Feed(Key(SDLK_F11)));
  EXPECT_TRUE(input.TakeFullscreenToggle());
  // Taking the toggle also clears it, so one press of F11 switches the mode once.
  EXPECT_FALSE(input.TakeFullscreenToggle());
}

TEST_F(SdlInputTest, WheelScrollsWhatThePointerIsOver) {
  // The wheel event below carries no position, so the pointer has to be moved over the button's
  // node first.
  Feed(Mouse(SDL_MOUSEMOTION, 360, 300));
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = 2;
  e.wheel.preciseY = 2.f;
  EXPECT_TRUE(Feed(e));
  EXPECT_EQ(scroller->scrolls, 1);
  EXPECT_FLOAT_EQ(scene.GetInput().wheelDelta, 2.f);
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Feed(e);
  // A flipped wheel reports the opposite sign, so this event counts as -2. With no BeginFrame in
  // between, the frame's total is 2 - 2 = 0.
  EXPECT_FLOAT_EQ(scene.GetInput().wheelDelta, 0.f);
}

TEST_F(SdlInputTest, LosingFocusEndsPressesWithoutAClick) {
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 360, 300));
  // Both presses are over the button, the finger's at window y 256, so either release would click
  // if the press were still alive.
  Feed(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.2f));
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Feed(e);
  // The press was dropped when focus went, so the release that follows belongs to nothing and is
  // reported as unused.
  EXPECT_FALSE(Feed(Mouse(SDL_MOUSEBUTTONUP, 360, 300)));
  EXPECT_FALSE(Feed(Finger(SDL_FINGERUP, 5, 0.5f, 0.2f)));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(scene.Events().IsPointerPressed(0));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Feed(quit);
  EXPECT_TRUE(input.QuitRequested());
}

}  // namespace
}  // namespace tenfold
