#pragma once
// Input: the raw input state of the current frame, written by the engine and
// read by game logic that polls touches (selection, idle timers). Touch 0 is
// the first finger, or the mouse while its button is held.
//
// Phases follow the usual touch model: Began in the frame of the press, then
// Moved or Stationary, Ended (or Canceled) in the frame of the release; the
// touch disappears at the next BeginFrame. The EventSystem's pointer calls
// keep this state up to date, so the engine only calls BeginFrame.
#include <vector>

#include "engine/scene/Math2D.h"

namespace tenfold {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;  // world, design units
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

struct Input {
  std::vector<Touch> touches;
  bool mouseButtonDownThisFrame = false;  // the primary button went down this frame
  bool mouseButtonHeld = false;
  Vec2 mousePosition;
  float wheelDelta = 0.f;    // this frame's wheel steps (positive: away from the user)
  bool backKeyDown = false;  // the back key was pressed this frame

  int TouchCount() const { return static_cast<int>(touches.size()); }
  const Touch* GetTouch(int index) const {
    return index >= 0 && index < TouchCount() ? &touches[static_cast<size_t>(index)] : nullptr;
  }

  // Start of a frame: drops ended touches, turns the others Stationary and
  // clears the per-frame flags.
  void BeginFrame();
  // Record touch changes (called by the EventSystem's pointer calls).
  void Press(int fingerId, Vec2 position);
  void Move(int fingerId, Vec2 position);
  void Release(int fingerId, Vec2 position, bool canceled = false);

 private:
  Touch* Find(int fingerId);
};

}  // namespace tenfold
