/*
 * Fit works out one scale and two offsets, and the conversions then only read them, so a change of
 * window or output size needs a new Fit. Window points are first stretched to pixels and then take
 * the same way back as PixelToDesign.
 */
#include "sdl/Viewport.h"

#include <algorithm>

namespace tenfold {

Viewport Viewport::Fit(float designW, float designH, int pixelW, int pixelH, int windowW, int windowH) {
  Viewport v;
  // Sizes of zero or less become 1, which keeps the divisions here and in WindowToDesign away from
  // zero.
  v.designWidth = designW > 0 ? designW : 1.f;
  v.designHeight = designH > 0 ? designH : 1.f;
  v.pixelWidth = std::max(pixelW, 1);
  v.pixelHeight = std::max(pixelH, 1);
  v.windowWidth = std::max(windowW, 1);
  v.windowHeight = std::max(windowH, 1);
  // A 720 x 1280 design on 1920 x 1080 pixels gets min(2.67, 0.84375), so it is 607.5 wide with
  // offsetX 656.25 and offsetY 0.
  v.scale = std::min(v.pixelWidth / v.designWidth, v.pixelHeight / v.designHeight);
  v.offsetX = (v.pixelWidth - v.designWidth * v.scale) * 0.5f;
  v.offsetY = (v.pixelHeight - v.designHeight * v.scale) * 0.5f;
  return v;
}

Vec2 Viewport::DesignToPixel(Vec2 d) const {
  return {offsetX + d.x * scale, offsetY + (designHeight - d.y) * scale};
}

Vec2 Viewport::PixelToDesign(Vec2 p) const {
  return {(p.x - offsetX) / scale, designHeight - (p.y - offsetY) / scale};
}

Vec2 Viewport::WindowToDesign(Vec2 w) const {
  const float rx = static_cast<float>(pixelWidth) / windowWidth;
  const float ry = static_cast<float>(pixelHeight) / windowHeight;
  return PixelToDesign({w.x * rx, w.y * ry});
}

Affine2 Viewport::DesignToPixelMatrix() const {
  // x' = offsetX + s*x ; y' = offsetY + s*(H - y)
  return {scale, 0.f, 0.f, -scale, offsetX, offsetY + designHeight * scale};
}

Rect Viewport::DesignAreaPixels() const {
  return {offsetX, offsetY, designWidth * scale, designHeight * scale};
}

Rect Viewport::DesignRectToPixels(const Rect& d) const {
  // With y up, the top edge is y + h.
  const Vec2 topLeft = DesignToPixel({d.x, d.y + d.h});
  return {topLeft.x, topLeft.y, d.w * scale, d.h * scale};
}

}  // namespace tenfold
