#pragma once
// RectMask: clips drawing and pointer hits of its node and everything under
// it to the node's rectangle (a scroll view's viewport carries one).
#include "engine/scene/Component.h"

namespace tenfold {

class RectMask : public ClonableComponent<RectMask> {};

}  // namespace tenfold
