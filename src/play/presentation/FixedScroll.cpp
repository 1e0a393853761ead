/*
 * Rounds the node's anchored position in place and reports a change only when rounding really
 * moved it.
 */
#include "play/presentation/FixedScroll.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace tenfold {

void FixedScroll::LateUpdate(float) {
  Vec2& p = GetNode().Transform().anchoredPosition;
  const Vec2 whole{std::round(p.x), std::round(p.y)};
  if (whole == p) return;
  p = whole;
  Changed(GetNode());
}

}  // namespace tenfold
