#pragma once
// Image: a filled shape over the node's rectangle, tinted by `color`, with an
// optional sprite (resource path such as "Image/icon_tip", drawn stretched
// over the rect) and an optional vertical gradient that replaces the colour's
// rgb from bottomColor (bottom edge) to topColor (top edge).
// Shapes: Rect, RoundedRect (corner `radius`), Circle (inscribed ellipse),
// Ring (the circle minus the inner ellipse inset by `thickness`). Pointer hits
// count only inside the drawn shape.
#include <optional>
#include <string>

#include "engine/scene/Graphic.h"

namespace tenfold {

enum class ImageShape { Rect, RoundedRect, Circle, Ring };

struct Gradient {
  Rgba topColor = Rgba::White();
  Rgba bottomColor = Rgba::White();
  bool operator==(const Gradient&) const = default;
};

class Image : public ClonableComponent<Image, Graphic> {
 public:
  Image() { SetKind(Kind::Image); }

  std::string sprite;  // empty: plain colour
  ImageShape shape = ImageShape::Rect;
  float radius = 0.f;     // RoundedRect corner radius
  float thickness = 0.f;  // Ring width
  bool preserveAspect = false;
  std::optional<Gradient> gradient;

  bool HitLocal(Vec2 local, const tenfold::Rect& localRect) const override;
  // Colour at a height t in [0, 1] from the bottom edge (gradient applied).
  Rgba ColorAt(float t) const;
};

}  // namespace tenfold
