#pragma once
// What a shape is filled with: a solid colour or a vertical gradient, and the
// opacity of the groups it is drawn in.
//
// Opacity is kept apart from the colours because cached shapes hold their
// colours (own alpha included) and take the opacity at draw time: a fading
// panel reuses one texture, and an opaque group draws on the fast path.
#include "engine/scene/Rgba.h"

namespace tenfold {

struct Fill {
  Rgba bottom;  // colour at the bottom edge of the shape's rect
  Rgba top;     // colour at the top edge; equal to bottom for a solid fill
  float opacity = 1.f;
  Fill(Rgba c) : bottom(c), top(c) {}  // NOLINT: a colour is a solid fill
  Fill(Rgba bottomColor, Rgba topColor, float groupOpacity = 1.f)
      : bottom(bottomColor), top(topColor), opacity(groupOpacity) {}
  bool Invisible() const { return opacity <= 0.f || (bottom.a <= 0.f && top.a <= 0.f); }
};

}  // namespace tenfold
