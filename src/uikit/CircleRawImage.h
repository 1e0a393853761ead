#pragma once
// CircleRawImage: a circle, or with thickness > 0 a ring of that width, drawn
// over the node's rect from `segments` pieces; always fully filled.
// Pointer hits count only on the drawn shape (the hole of a ring is empty).
#include "engine/scene/Image.h"

namespace tenfold {

class CircleRawImage : public Image {
 public:
  static constexpr int FILL_PERCENT = 100;

  CircleRawImage() { shape = ImageShape::Circle; }
  explicit CircleRawImage(const Image& base) : Image(base) { SetThickness(base.thickness); }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CircleRawImage>(*this); }

  int segments = 60;
  // The ring's width; 0 draws a full disc.
  void SetThickness(float width) {
    thickness = width;
    shape = width > 0.f ? ImageShape::Ring : ImageShape::Circle;
  }
};

}  // namespace tenfold
