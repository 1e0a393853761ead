#include "play/presentation/FixedScroll.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace tenfold {

// Works through a reference, so the rounded values overwrite the node's position directly.
void FixedScroll::LateUpdate(float) {
  Vec2& p = GetNode().Transform().anchoredPosition;
  p = {std::round(p.x), std::round(p.y)};
}

}  // namespace tenfold
