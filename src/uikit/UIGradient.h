#pragma once
// UIGradient: a vertical colour gradient over the node's image, bottomColor at
// the lowest vertex and topColor at the highest, linear in between. The scene
// image draws the gradient itself (Image::gradient); this component keeps the
// two colours the screens set and hands them to the image when it wakes and
// whenever Apply runs. (The scene's own `Gradient` is that image setting.)
#include "engine/scene/Component.h"
#include "engine/scene/Rgba.h"

namespace tenfold {

class Image;

class UIGradient : public ClonableComponent<UIGradient> {
 public:
  Rgba topColor = Rgba::White();
  Rgba bottomColor = Rgba::Black();

  void Awake() override { Apply(); }
  // Pushes the colours to the node's image; an error line when it has none.
  void Apply();
  // Colour at height y between minY and maxY (the rule the image follows).
  Rgba ColorAtHeight(float y, float minY, float maxY) const;
};

}  // namespace tenfold
