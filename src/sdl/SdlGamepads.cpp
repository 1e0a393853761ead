/*
 * Turns SDL controller events into named key presses on a KeyFeed, with B setting the back flag on
 * Input instead. Events reach the pads through HandleEvent, which looks them up by joystick
 * instance id, and D-pad and stick changes meet in Hold, which keeps one held direction per pad.
 * Tick then repeats that direction from the stored due time, so it relies on the same millisecond
 * clock as HandleEvent and is meant to run after the frame's events.
 */
#include "sdl/SdlGamepads.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/scene/Input.h"
#include "engine/scene/KeyFeed.h"

namespace tenfold {

SdlGamepads::SdlGamepads(bool headless) {
  if (headless) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  _started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!_started) Log::Warning(std::string("no game controllers: ") + SDL_GetError());
}

SdlGamepads::~SdlGamepads() {
  // The handles are closed while the subsystem still runs. It is quit only if this object started
  // it, because SDL counts the starts.
  for (auto& [id, pad] : _open) SDL_GameControllerClose(pad.controller);
  _open.clear();
  if (_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Warning(std::string("cannot open a game controller: ") + SDL_GetError());
    return;
  }
  // A device index shifts as controllers come and go, while the instance id stays with the device
  // and is what later events carry, so the map is keyed by the id.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (_open.count(id)) {
    SDL_GameControllerClose(controller);  // the same device again: keep the first handle
    return;
  }
  // The new Pad starts with nothing held and a centred stick.
  _open[id].controller = controller;
}

// Erasing the pad drops its held direction as well, so Tick has nothing left to repeat. An id that
// was never opened is ignored.
void SdlGamepads::Close(SDL_JoystickID id) {
  auto it = _open.find(id);
  if (it == _open.end()) return;
  SDL_GameControllerClose(it->second.controller);
  _open.erase(it);
}

const char* SdlGamepads::KeyOf(Direction d) {
  switch (d) {
    case Direction::Up:
      return "up";
    case Direction::Down:
      return "down";
    case Direction::Left:
      return "left";
    case Direction::Right:
      return "right";
    case Direction::None:
      break;
  }
  return nullptr;
}

// Two marks give hysteresis: from rest, x = 10000 is below 16000 and gives None, but with the
// stick already Right the mark is 9000 and the same 10000 stays Right. When both axes lean
// equally, the vertical one wins.
SdlGamepads::Direction SdlGamepads::StickDirection(const Pad& pad) {
  const int ax = std::abs(static_cast<int>(pad.x)), ay = std::abs(static_cast<int>(pad.y));
  // Leaning: past the press mark on the stronger axis; still leaning that
  // way: past the release mark.
  const int mark = pad.stick == Direction::None ? kStickPress : kStickRelease;
  if (ax < mark && ay < mark) return Direction::None;
  if (ay >= ax) return pad.y < 0 ? Direction::Up : Direction::Down;
  return pad.x < 0 ? Direction::Left : Direction::Right;
}

// A direction that is already held returns early, so a stream of axis events neither presses again
// nor pushes back the repeat. Changing to None presses nothing and leaves Tick without a key.
void SdlGamepads::Hold(Pad& pad, Direction direction, KeyFeed& keys, uint32_t nowMs) {
  if (direction == pad.held) return;
  pad.held = direction;
  if (const char* key = KeyOf(direction)) {
    keys.Press(key);
    pad.nextRepeat = nowMs + kFirstRepeatMs;
  }
}

bool SdlGamepads::HandleEvent(const SDL_Event& e, KeyFeed& keys, Input& input, uint32_t nowMs) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is a device index, but for a removed one it is the instance
      // id, hence the different arguments of Open and Close.
      Open(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(e.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = _open.find(e.cbutton.which);
      if (it == _open.end()) return false;
      Pad& pad = it->second;
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      Direction dpad = Direction::None;
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
          dpad = Direction::Up;
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
          dpad = Direction::Down;
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
          dpad = Direction::Left;
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
          dpad = Direction::Right;
          break;
        default:
          break;
      }
      // The last D-pad button pressed wins, and letting go of another one changes nothing: Left
      // down, Right down, Left up leaves Right held. Once the D-pad is clear, a stick that still
      // leans takes over and presses its own key at once.
      if (dpad != Direction::None) {
        if (down)
          pad.dpad = dpad;
        else if (pad.dpad == dpad)
          pad.dpad = Direction::None;
        Hold(pad, pad.dpad != Direction::None ? pad.dpad : pad.stick, keys, nowMs);
        return true;
      }
      // The remaining buttons act on the press. Their release is still reported as a controller's
      // event.
      if (!down) return true;
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A:
          keys.Press("return");
          break;
        case SDL_CONTROLLER_BUTTON_B:
          input.backKeyDown = true;
          break;
        case SDL_CONTROLLER_BUTTON_Y:
          keys.Press("tab");
          break;
        case SDL_CONTROLLER_BUTTON_X:
          keys.Press("pad x");
          break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
          keys.Press("pad lb");
          break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
          keys.Press("pad rb");
          break;
        case SDL_CONTROLLER_BUTTON_START:
          keys.Press("pad start");
          break;
        default:
          break;
      }
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = _open.find(e.caxis.which);
      if (it == _open.end()) return false;
      Pad& pad = it->second;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        pad.x = e.caxis.value;
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        pad.y = e.caxis.value;
      else
        return true;
      pad.stick = StickDirection(pad);
      // The stick's direction is recorded even while the D-pad overrides it, so it is ready when
      // the D-pad is let go.
      if (pad.dpad == Direction::None) Hold(pad, pad.stick, keys, nowMs);
      return true;
    }
    default:
      return false;
  }
}

void SdlGamepads::Tick(KeyFeed& keys, uint32_t nowMs) {
  for (auto& [id, pad] : _open) {
    const char* key = KeyOf(pad.held);
    // The signed difference keeps the order right when the 32-bit clock wraps: with nowMs 10
    // before the wrap and nextRepeat 5 after it, the result is -15, so the repeat still waits.
    if (!key || static_cast<int32_t>(nowMs - pad.nextRepeat) < 0) continue;
    keys.Press(key);
    // Counting from now rather than from the missed due time means a long frame yields one repeat,
    // not a burst.
    pad.nextRepeat = nowMs + kRepeatMs;
  }
}

}  // namespace tenfold
