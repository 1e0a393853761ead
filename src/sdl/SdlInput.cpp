/*
 * Drains SDL events and passes pointer, wheel and back-key input on to the scene, while window and
 * application requests are latched as flags for the owner to take. The mouse and the fingers share
 * one set of pointer ids, so the handlers check who holds id 0 before using it. BeginFrame belongs
 * before Pump, as it resets the per-frame input that the events then fill.
 */
#include "sdl/SdlInput.h"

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
  // Quit is never reset here, so once it is asked for, later calls return false too.
  return !_quit;
}

// Returns the finger's pointer id, or -1 for an unknown finger when `create` is false. With the
// mouse pressed and one finger on id 1, the next finger gets 2.
int SdlInput::PointerFor(SDL_FingerID finger, bool create) {
  if (auto it = _fingers.find(finger); it != _fingers.end()) return it->second;
  if (!create) return -1;
  // Lowest id not used by another finger or by the pressed mouse.
  for (int id = 0;; ++id) {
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

// Ends the presses as cancels and forgets them. A release or finger motion that arrives later
// finds no press on record and is dropped until a new press begins.
void SdlInput::CancelAll(Scene& scene) {
  EventSystem& events = scene.Events();
  if (_mouseDown) events.PointerCancel(0);
  _mouseDown = false;
  for (const auto& [finger, id] : _fingers) events.PointerCancel(id);
  _fingers.clear();
}

bool SdlInput::HandleEvent(const SDL_Event& e, Scene& scene, const Viewport& viewport) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnMouseButton(e.button, scene, viewport);
    case SDL_MOUSEMOTION:
      return OnMouseMotion(e.motion, scene, viewport);
    case SDL_MOUSEWHEEL:
      return OnMouseWheel(e.wheel, scene);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return OnFinger(e.tfinger, scene, viewport);
    case SDL_KEYDOWN:
      return OnKeyDown(e.key, scene);
    case SDL_WINDOWEVENT:
      OnWindow(e.window, scene);
      // Window and application events return false even when they set a flag, since they are not
      // scene input.
      return false;
    default:
      OnApp(e.type, scene);
      return false;
  }
}

bool SdlInput::OnMouseButton(const SDL_MouseButtonEvent& b, Scene& scene, const Viewport& viewport) {
  if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return false;
  const bool down = b.type == SDL_MOUSEBUTTONDOWN;
  if (down && (_mouseDown || FingerHolds(0))) return false;  // a finger already holds pointer 0
  // A release counts only after a press that was accepted. One whose press was refused, or has
  // since been cancelled, must not reach the EventSystem.
  if (!down && !_mouseDown) return false;
  _mousePos = viewport.WindowToDesign({static_cast<float>(b.x), static_cast<float>(b.y)});
  _mouseDown = down;
  if (down)
    scene.Events().PointerDown(_mousePos, 0);
  else
    scene.Events().PointerUp(_mousePos, 0);
  return true;
}

bool SdlInput::OnMouseMotion(const SDL_MouseMotionEvent& m, Scene& scene, const Viewport& viewport) {
  // While a finger owns pointer 0, mouse motion would drag that finger's press around.
  if (m.which == SDL_TOUCH_MOUSEID || FingerHolds(0)) return false;
  _mousePos = viewport.WindowToDesign({static_cast<float>(m.x), static_cast<float>(m.y)});
  scene.Events().PointerMove(_mousePos, 0);
  return true;
}

bool SdlInput::OnMouseWheel(const SDL_MouseWheelEvent& w, Scene& scene) {
  if (w.which == SDL_TOUCH_MOUSEID) return false;
  float dy = w.preciseY;
  // A flipped wheel reports the opposite sign, so it is turned back to give one meaning to dy. A
  // purely horizontal scroll has dy 0 and is not used.
  if (w.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
  if (dy == 0.f) return false;
  // The wheel acts at the last position taken from a mouse event.
  scene.Events().Wheel(_mousePos, dy);
  return true;
}

bool SdlInput::OnFinger(const SDL_TouchFingerEvent& f, Scene& scene, const Viewport& viewport) {
  // Only a finger going down may claim an id. Motion or release of an unknown finger gets -1 and
  // is ignored.
  const int id = PointerFor(f.fingerId, f.type == SDL_FINGERDOWN);
  if (id < 0) return false;
  // Fingers come normalised to the window.
  const Vec2 at = viewport.WindowToDesign({f.x * viewport.windowWidth, f.y * viewport.windowHeight});
  EventSystem& events = scene.Events();
  if (f.type == SDL_FINGERDOWN) {
    events.PointerDown(at, id);
  } else if (f.type == SDL_FINGERMOTION) {
    events.PointerMove(at, id);
  } else {
    // The id was copied above, so the finger can be forgotten before the release is sent, and the
    // id is then free for the next finger.
    _fingers.erase(f.fingerId);
    events.PointerUp(at, id);
  }
  return true;
}

bool SdlInput::OnKeyDown(const SDL_KeyboardEvent& k, Scene& scene) {
  // Auto-repeat is dropped, so holding Escape goes back once and holding F11 does not keep
  // toggling.
  if (k.repeat) return false;
  const SDL_Keycode key = k.keysym.sym;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
    scene.GetInput().backKeyDown = true;
    return true;
  }
  if (key == SDLK_F11 || (key == SDLK_RETURN && (k.keysym.mod & KMOD_ALT) != 0)) {
    _fullscreen = true;
    return true;
  }
  return false;
}

void SdlInput::OnWindow(const SDL_WindowEvent& w, Scene& scene) {
  if (w.event == SDL_WINDOWEVENT_SIZE_CHANGED) _resized = true;
  // A press that loses its window never sees its release: end it without a click.
  if (w.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll(scene);
}

void SdlInput::OnApp(Uint32 type, Scene& scene) {
  switch (type) {
    case SDL_APP_WILLENTERBACKGROUND:
    // Both background events set the same flag, so the pair gives one report if it is taken after
    // both. The second CancelAll finds nothing left to cancel.
    case SDL_APP_DIDENTERBACKGROUND:
      _background = true;
      CancelAll(scene);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      _foreground = true;
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      _quit = true;
      break;
    default:
      break;
  }
}

}  // namespace tenfold
