/*
 * Turns SDL events into pointer, wheel and back-key input for the scene, with window positions
 * converted to design coordinates. Mouse and fingers share one set of pointer ids: the mouse is 0,
 * and a finger keeps its id until it lifts or is cancelled. Quit, resize, fullscreen and
 * background changes are only noted in flags for the caller to collect. BeginFrame comes before
 * the frame's events.
 */
#include "engine/sdl/SdlInput.h"

#include "engine/scene/EventSystem.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace tenfold {

void SdlInput::BeginFrame(Scene& scene) {
  scene.GetInput().BeginFrame();
}

bool SdlInput::Pump(Scene& scene, const Viewport& viewport) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e, scene, viewport);
  return !_quit;
}

int SdlInput::PointerFor(SDL_FingerID finger, bool create) {
  if (auto it = _fingers.find(finger); it != _fingers.end()) return it->second;
  // Motion or release of an unknown finger, such as one CancelAll has forgotten, gets -1 and is
  // dropped.
  if (!create) return -1;
  // Lowest id not used by another finger or by the pressed mouse.
  for (int id = 0;; ++id) {
    // With the mouse pressed and a finger on 1, the next finger skips both and gets 2.
    if (!(id == 0 && _mouseDown) && !FingerHolds(id)) {
      _fingers.emplace(finger, id);
      return id;
    }
  }
}

bool SdlInput::FingerHolds(int pointerId) const {
  for (const auto& [finger, id] : _fingers)
    if (id == pointerId) return true;
  return false;
}

// Ends each held pointer without a click and forgets it, so a late release finds nothing to end.
// Pointer 0 is held by the mouse or a finger, not both, so it is cancelled once.
void SdlInput::CancelAll(Scene& scene) {
  EventSystem& events = scene.Events();
  if (_mouseDown) events.PointerCancel(0);
  _mouseDown = false;
  for (const auto& [finger, id] : _fingers) events.PointerCancel(id);
  _fingers.clear();
}

bool SdlInput::HandleEvent(const SDL_Event& e, Scene& scene, const Viewport& viewport) {
  EventSystem& events = scene.Events();
  auto fromWindow = [&](float x, float y) { return viewport.WindowToDesign({x, y}); };
  // For example, x = 0.5 in a window 800 wide is window x 400 before the conversion.
  auto fromFinger = [&](float nx, float ny) {  // fingers come normalised to the window
    return viewport.WindowToDesign({nx * viewport.windowWidth, ny * viewport.windowHeight});
  };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a touch as a mouse event; taking both would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      if (_mouseDown || FingerHolds(0)) return false;  // a finger already holds pointer 0
      _mousePos = fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      _mouseDown = true;
      events.PointerDown(_mousePos, 0);
      return true;
    case SDL_MOUSEMOTION: {
      // Moves count without a button held too, which keeps _mousePos current for the wheel.
      if (e.motion.which == SDL_TOUCH_MOUSEID || FingerHolds(0)) return false;
      _mousePos = fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      events.PointerMove(_mousePos, 0);
      return true;
    }
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !_mouseDown)
        return false;
      _mousePos = fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      _mouseDown = false;
      events.PointerUp(_mousePos, 0);
      return true;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
      float dy = e.wheel.preciseY;
      // A flipped wheel reports the opposite sign: -1 becomes 1 here.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
      if (dy == 0.f) return false;
      events.Wheel(_mousePos, dy);
      return true;
    }
    case SDL_FINGERDOWN: {
      const int id = PointerFor(e.tfinger.fingerId, true);
      events.PointerDown(fromFinger(e.tfinger.x, e.tfinger.y), id);
      return true;
    }
    case SDL_FINGERMOTION: {
      const int id = PointerFor(e.tfinger.fingerId, false);
      if (id < 0) return false;
      events.PointerMove(fromFinger(e.tfinger.x, e.tfinger.y), id);
      return true;
    }
    case SDL_FINGERUP: {
      const int id = PointerFor(e.tfinger.fingerId, false);
      if (id < 0) return false;
      // The id was copied out above, so the finger can be forgotten first; its number is then free
      // for the next finger.
      _fingers.erase(e.tfinger.fingerId);
      events.PointerUp(fromFinger(e.tfinger.x, e.tfinger.y), id);
      return true;
    }
    case SDL_KEYDOWN:
      if (e.key.repeat) return false;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        scene.GetInput().backKeyDown = true;
        return true;
      }
      if (e.key.keysym.sym == SDLK_F11 ||
          (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT) != 0)) {
        _fullscreen = true;
        return true;
      }
      return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) _resized = true;
      // A press that loses its window never sees its release: end it without a click.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll(scene);
      return false;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      _background = true;
      CancelAll(scene);
      return false;
    case SDL_APP_DIDENTERFOREGROUND:
      _foreground = true;
      return false;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      _quit = true;
      return false;
    default:
      return false;
  }
}

}  // namespace tenfold
