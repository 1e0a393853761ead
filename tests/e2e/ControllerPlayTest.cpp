// A whole small board won with a game controller alone, and the keyboard
// taking over when the controller is unplugged mid-game. The controller is
// SDL's virtual joystick, which the game sees through SDL's game controller
// API like a real one; the game itself runs in this process (GameApp,
// headless), so the test can press the controller's buttons between frames.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScenarioRun.h"
#include "app/GameApp.h"
#include "sdl/SdlGamepads.h"

namespace tenfold {
namespace {

using nlohmann::json;

class ControllerPlay : public e2e::ScenarioRun {
 protected:
  void SetUp() override {
    ScenarioRun::SetUp();
    // A returning player (the first launch's props in stock) whose classic
    // game is two pairs in one row: 5 5 1 9.
    FirstStart();
    json values = ReadSettings();
    values["Classic_key_CurNodeList"] = {{"s", "5,5,1,9"}};
    WriteSettings(values);
    const std::string folder = data.string();
    const std::vector<const char*> argv = {"tenfold", "--headless", "--no-min-loading", "--today",
                                           e2e::kScenarioDay, "--data-dir", folder.c_str()};
    ASSERT_FALSE(app.Start(static_cast<int>(argv.size()), argv.data()).has_value());
    Frames(3);
  }
  void TearDown() override {
    if (pad) SDL_JoystickClose(pad);
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    app.Finish();
    ScenarioRun::TearDown();
  }

  void Frames(int n) {
    for (int i = 0; i < n && app.Running(); ++i) app.Frame();
  }
  // Plugs in a controller with every button and axis of SDL's standard one.
  void PlugIn() {
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    pad = SDL_JoystickOpen(device);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    Frames(2);
  }
  void Unplug() {
    SDL_JoystickClose(pad);
    pad = nullptr;
    SDL_JoystickDetachVirtual(device);
    device = -1;
    Frames(2);
  }
  void Press(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
    Frames(1);
    SDL_JoystickSetVirtualButton(pad, button, SDL_RELEASED);
    Frames(3);
  }
  void Lean(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(pad, axis, value);
    Frames(1);
    SDL_JoystickSetVirtualAxis(pad, axis, 0);
    Frames(3);
  }
  void Key(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.keysym.sym = key;
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      SDL_PushEvent(&e);
      Frames(2);
    }
  }
  json Dump() const { return json::parse(app.DumpJson()); }

  GameApp app;
  int device = -1;
  SDL_Joystick* pad = nullptr;
};

TEST_F(ControllerPlay, TheControllerAloneWinsASmallBoard) {
  PlugIn();
  // The home screen: down the buttons to the classic mode, A to play it.
  for (int i = 0; i < 8 && Dump()["focus"] != "MenuUI/Classic"; ++i) Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_EQ(Dump()["focus"], "MenuUI/Classic");
  Press(SDL_CONTROLLER_BUTTON_A);
  Frames(10);
  json state = Dump();
  ASSERT_EQ(state["screens"].back(), "GameUI") << state.dump();
  ASSERT_EQ(state["board"], "5,5,1,9");
  EXPECT_TRUE(state["cursor"].is_null()) << "no cursor before the first move";

  // The first lean of the stick shows the cursor on the first cell; A, right, A takes the 5s.
  Lean(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  EXPECT_EQ(Dump()["cursor"], 0);
  Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(Dump()["selected"], json::array({0}));
  Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  Press(SDL_CONTROLLER_BUTTON_A);
  Frames(30);
  EXPECT_EQ(Dump()["board"], "-5,-5,1,9");
  // The left shoulder's tip marks the last pair; B lets go of a selection
  // before it would pause; the right shoulder undoes.
  Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_EQ(Dump()["tip_marked"], json::array({2, 3}));
  Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(Dump()["selected"], json::array({2}));
  Press(SDL_CONTROLLER_BUTTON_B);
  state = Dump();
  EXPECT_EQ(state["selected"], json::array());
  EXPECT_FALSE(state["paused"]);
  Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  Frames(30);
  EXPECT_EQ(Dump()["board"], "5,5,1,9");
  // X adds numbers: copies of 5 5 1 9 follow, to be cleared too.
  Press(SDL_CONTROLLER_BUTTON_X);
  Frames(30);
  ASSERT_EQ(Dump()["board"], "5,5,1,9,5,5,1,9");
  Lean(SDL_CONTROLLER_AXIS_LEFTX, -32767);  // back to the first cell: one step a lean
  Lean(SDL_CONTROLLER_AXIS_LEFTX, -32767);
  ASSERT_EQ(Dump()["cursor"], 0);
  for (int pair = 0; pair < 4; ++pair) {
    Press(SDL_CONTROLLER_BUTTON_A);
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Press(SDL_CONTROLLER_BUTTON_A);
    Frames(30);
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  }
  Frames(120);
  state = Dump();
  EXPECT_TRUE(e2e::Showing(state, "GameWinUI")) << state.dump();
  EXPECT_EQ(state["board"], "") << "the board is cleared";
  // B leaves the card as its Home does: home, not the pause beneath.
  Press(SDL_CONTROLLER_BUTTON_B);
  Frames(30);
  state = Dump();
  EXPECT_FALSE(e2e::Showing(state, "GameWinUI")) << state.dump();
  EXPECT_FALSE(e2e::Showing(state, "PauseUI")) << state.dump();
  EXPECT_TRUE(e2e::Showing(state, "MenuUI")) << state.dump();
}

TEST_F(ControllerPlay, UnpluggedMidGameTheCursorStaysAndTheKeyboardPlaysOn) {
  PlugIn();
  Key(SDLK_TAB);
  Key(SDLK_TAB);
  Key(SDLK_TAB);
  ASSERT_EQ(Dump()["focus"], "MenuUI/Classic");
  Key(SDLK_RETURN);
  Frames(10);
  ASSERT_EQ(Dump()["board"], "5,5,1,9");
  Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);  // shows the cursor on cell 0
  Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  ASSERT_EQ(Dump()["cursor"], 2);
  // Pulled out while holding the stick: nothing keeps moving, nothing is lost.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  Frames(1);
  Unplug();
  // Longer than a held direction waits before it repeats.
  SDL_Delay(SdlGamepads::kFirstRepeatMs + 200);
  Frames(5);
  json state = Dump();
  EXPECT_EQ(state["cursor"], 3) << "the held stick gave one step, and no repeats once unplugged";
  EXPECT_FALSE(state["paused"]);
  Key(SDLK_LEFT);
  Key(SDLK_LEFT);
  Key(SDLK_LEFT);
  Key(SDLK_RETURN);
  Key(SDLK_RIGHT);
  Key(SDLK_SPACE);
  Frames(30);
  EXPECT_EQ(Dump()["board"], "-5,-5,1,9");
  Key(SDLK_RIGHT);
  Key(SDLK_RETURN);
  Key(SDLK_RIGHT);
  Key(SDLK_RETURN);
  Frames(120);
  state = Dump();
  EXPECT_TRUE(e2e::Showing(state, "GameWinUI")) << state.dump();
}

}  // namespace
}  // namespace tenfold
