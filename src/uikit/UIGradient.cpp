/*
 * Hands the two colours to the node's image as one setting; a colour changed later shows only
 * after another Apply.
 */
#include "uikit/UIGradient.h"

#include <algorithm>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "foundation/MDebug.h"

namespace tenfold {

void UIGradient::Apply() {
  Image* image = GetNode().GetComponent<Image>();
  if (!image) {
    MDebug::LogError("UIGradient on \"" + GetNode().Path() + "\" has no image to colour");
    return;
  }
  image->gradient = Gradient{topColor, bottomColor};
}

Rgba UIGradient::ColorAtHeight(float y, float minY, float maxY) const {
  const float span = maxY - minY;
  // A span of zero or less gives t = 0, thus bottomColor, and avoids dividing by zero.
  const float t = span > 0.f ? std::clamp((y - minY) / span, 0.f, 1.f) : 0.f;
  return Rgba::Lerp(bottomColor, topColor, t);
}

}  // namespace tenfold
