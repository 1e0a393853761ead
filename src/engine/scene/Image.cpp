/*
 * Decides whether a local point lies inside an image's drawn shape, and which tint applies at a
 * given height. HitLocal tests the bounding rect first and then the shape, sharing one ellipse
 * test between the circle and the ring; ColorAt works separately from the gradient and the colour.
 */
#include "engine/scene/Image.h"

#include <algorithm>

namespace tenfold {

namespace {
bool InsideEllipse(Vec2 p, const Rect& r) {
  if (r.w <= 0.f || r.h <= 0.f) return false;
  const Vec2 c = r.Center();
  const float dx = (p.x - c.x) / (r.w * 0.5f), dy = (p.y - c.y) / (r.h * 0.5f);
  return dx * dx + dy * dy <= 1.f;
}
}  // namespace

bool Image::HitLocal(Vec2 p, const Rect& r) const {
  if (!r.Contains(p)) return false;
  switch (shape) {
    case ImageShape::Rect:
      return true;
    case ImageShape::RoundedRect: {
      // Capping at half the shorter side keeps the corner circles from overlapping: a 100 by 40
      // rect with radius 30 uses 20.
      const float rad = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
      // Outside the corner squares the rect test already decided.
      const float cx = std::clamp(p.x, r.xMin() + rad, r.xMax() - rad);
      const float cy = std::clamp(p.y, r.yMin() + rad, r.yMax() - rad);
      const float dx = p.x - cx, dy = p.y - cy;
      return dx * dx + dy * dy <= rad * rad + 1e-4f;
    }
    case ImageShape::Circle:
      return InsideEllipse(p, r);
    case ImageShape::Ring: {
      // Once thickness reaches half a side the inner rect is empty, InsideEllipse rejects it, and
      // the ring counts as a full ellipse.
      const Rect inner{r.x + thickness, r.y + thickness, r.w - 2 * thickness, r.h - 2 * thickness};
      return InsideEllipse(p, r) && !InsideEllipse(p, inner);
    }
  }
  return false;
}

Rgba Image::ColorAt(float t) const {
  if (!gradient) return color;
  const Rgba g = Rgba::Lerp(gradient->bottomColor, gradient->topColor, std::clamp(t, 0.f, 1.f));
  // The tint multiplies the gradient, alpha included, so a white color leaves the gradient
  // unchanged.
  return {g.r * color.r, g.g * color.g, g.b * color.b, g.a * color.a};
}

}  // namespace tenfold
