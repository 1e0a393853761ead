#pragma once
// Empty4Raycast: an invisible touch area. It draws nothing (it is not an
// image or a text, so the renderer skips it) but takes pointer hits over its
// whole rect, for buttons and blockers that need no picture.
#include "engine/scene/Graphic.h"

namespace tenfold {

class Empty4Raycast : public ClonableComponent<Empty4Raycast, Graphic> {
 public:
  Empty4Raycast() { color = Rgba::Clear(); }
};

}  // namespace tenfold
