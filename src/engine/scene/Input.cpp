/*
 * Keeps the list of current touches and mirrors finger 0 into the mouse fields. Press adds or
 * restarts an entry, and Move and Release edit it in place. BeginFrame has to run before a frame's
 * new events, because it resets the deltas and flags that those events fill.
 */
#include "engine/scene/Input.h"

#include <algorithm>

namespace tenfold {

void Input::BeginFrame() {
  // Ended touches must go before the loop below, which would otherwise turn them Stationary and
  // keep them in the list.
  std::erase_if(touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  mouseButtonDownThisFrame = false;
  wheelDelta = 0.f;
  backKeyDown = false;
}

// The pointer goes stale once touches grows or is erased from, so callers use it at once.
Touch* Input::Find(int fingerId) {
  for (Touch& t : touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void Input::Press(int fingerId, Vec2 position) {
  Touch* t = Find(fingerId);
  if (!t) {
    touches.push_back(Touch{fingerId, position, {}, TouchPhase::Began});
  } else {
    // Released and pressed again within one frame: a fresh touch.
    *t = Touch{fingerId, position, {}, TouchPhase::Began};
  }
  if (fingerId == 0) {
    mouseButtonDownThisFrame = true;
    mouseButtonHeld = true;
    mousePosition = position;
  }
}

void Input::Move(int fingerId, Vec2 position) {
  if (Touch* t = Find(fingerId); t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
    // Movement adds up over the frame: moves from 10 to 13 and then to 18 leave a delta of 8.
    t->deltaPosition += position - t->position;
    t->position = position;
    // Began survives moves in the same frame, so a polling reader still sees the press.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
  }
  if (fingerId == 0) mousePosition = position;
}

void Input::Release(int fingerId, Vec2 position, bool canceled) {
  if (Touch* t = Find(fingerId)) {
    t->deltaPosition += position - t->position;
    t->position = position;
    t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  }
  if (fingerId == 0) {
    mouseButtonHeld = false;
    mousePosition = position;
  }
}

}  // namespace tenfold
