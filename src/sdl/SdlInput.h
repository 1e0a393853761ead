#pragma once
// Turns SDL events into the scene's per-frame input: pointer calls on the
// EventSystem (which keeps Input's touches), the back key, the wheel, and the
// window's own requests (quit, fullscreen, going to the background).
//
// The mouse is pointer 0 (the first touch). Real fingers get the lowest free
// pointer ids, so a single finger is also pointer 0. Touch screens send each
// finger twice, once as a finger and once as a fake mouse
// (which == SDL_TOUCH_MOUSEID); the fake mouse events are dropped. Escape and
// the Android back button (AC_BACK) are the back key.
//
// Tests feed events straight to HandleEvent: SDL remaps pushed events when a
// logical size is set, so our own entry point is the one to drive.
#include <map>

#include <SDL.h>

#include "engine/scene/Math2D.h"
#include "sdl/Viewport.h"

namespace tenfold {

class Scene;

class SdlInput {
 public:
  // Starts a frame: ended touches go, per-frame flags clear.
  void BeginFrame(Scene& scene);
  // Drains SDL's queue through HandleEvent. Returns false once quit was asked for.
  bool Pump(Scene& scene, const Viewport& viewport);
  // One event. Returns true when it was input we used.
  bool HandleEvent(const SDL_Event& event, Scene& scene, const Viewport& viewport);

  bool QuitRequested() const { return _quit; }
  // Each of these is true until taken, then false.
  bool TakeFullscreenToggle() { return Take(_fullscreen); }
  bool TakeResized() { return Take(_resized); }
  bool TakeEnteredBackground() { return Take(_background); }
  bool TakeEnteredForeground() { return Take(_foreground); }

  // Fingers currently down (not counting the mouse).
  int FingerCount() const { return static_cast<int>(_fingers.size()); }

 private:
  static bool Take(bool& flag) {
    const bool v = flag;
    flag = false;
    return v;
  }
  // One translator per kind of event; each says whether it used the event.
  bool OnMouseButton(const SDL_MouseButtonEvent& button, Scene& scene, const Viewport& viewport);
  bool OnMouseMotion(const SDL_MouseMotionEvent& motion, Scene& scene, const Viewport& viewport);
  bool OnMouseWheel(const SDL_MouseWheelEvent& wheel, Scene& scene);
  bool OnFinger(const SDL_TouchFingerEvent& finger, Scene& scene, const Viewport& viewport);
  bool OnKeyDown(const SDL_KeyboardEvent& key, Scene& scene);
  void OnWindow(const SDL_WindowEvent& window, Scene& scene);
  // Quit and the application's trips to the background and back.
  void OnApp(Uint32 type, Scene& scene);

  int PointerFor(SDL_FingerID finger, bool create);
  bool FingerHolds(int pointerId) const;
  void CancelAll(Scene& scene);

  bool _quit = false;
  bool _fullscreen = false;
  bool _resized = false;
  bool _background = false;
  bool _foreground = false;
  bool _mouseDown = false;
  Vec2 _mousePos;
  std::map<SDL_FingerID, int> _fingers;
};

}  // namespace tenfold
