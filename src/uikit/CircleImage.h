#pragma once
// CircleImage: an image drawn as a circle (the ellipse inscribed in the rect)
// or, with fillPercent below 100, a pie slice of it, starting at the top and
// running clockwise. segmentCount and circleVertexCount say how finely a
// renderer that draws polygons should approximate it; GenerateVertices gives
// that outline. Pointer hits count only inside the drawn shape.
#include <vector>

#include "engine/scene/Image.h"

namespace tenfold {

class CircleImage : public Image {
 public:
  CircleImage() { shape = ImageShape::Circle; }
  explicit CircleImage(const Image& base) : Image(base) { shape = ImageShape::Circle; }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CircleImage>(*this); }

  int segmentCount = 100;
  int circleVertexCount = 0;  // 0: segmentCount + 1
  float fillPercent = 100.f;

  bool HitLocal(Vec2 local, const tenfold::Rect& localRect) const override;
  // The outline of the drawn shape in local space (centre first for a slice).
  const std::vector<Vec2>& GenerateVertices(const tenfold::Rect& localRect);

 private:
  std::vector<Vec2> _vertices;
};

}  // namespace tenfold
