#pragma once
// MouseEvent: the first touch as the selection code reads it. Without an
// explicit input the current scene's input of this frame is read.
#include "engine/scene/Input.h"
#include "engine/scene/Math2D.h"

namespace tenfold {

namespace MouseEvent {

// Touch 0's position (z is always 0, so a plane point is enough); (0, 0)
// without a touch.
Vec2 Position(const Input& input);
Vec2 Position();
// A touch exists and touch 0 is ending (ended or cancelled) this frame.
bool IsPointUp(const Input& input);
bool IsPointUp();
// The input of the scene the managers work in.
Input& CurrentInput();

}  // namespace MouseEvent

}  // namespace tenfold
