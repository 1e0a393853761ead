#pragma once
// Maps the portrait design space (design units, y up, origin bottom-left, as
// the scene uses) onto the renderer's pixels (y down), scaled uniformly to fit
// and centred, with bars on the sides that do not fit (letterboxing).
//
// Pointer positions arrive in window coordinates, which differ from pixels on
// HiDPI screens; WindowToDesign folds that ratio in.
#include "engine/scene/Math2D.h"

namespace tenfold {

struct Viewport {
  float designWidth = 720.f;
  float designHeight = 1280.f;
  int pixelWidth = 720;  // renderer output size
  int pixelHeight = 1280;
  int windowWidth = 720;  // window size in window coordinates
  int windowHeight = 1280;
  float scale = 1.f;    // pixels per design unit
  float offsetX = 0.f;  // pixel position of the design area's left edge
  float offsetY = 0.f;  // pixel position of the design area's top edge

  static Viewport Fit(float designW, float designH, int pixelW, int pixelH, int windowW, int windowH);

  // Design point (y up) -> pixel point (y down).
  Vec2 DesignToPixel(Vec2 design) const;
  Vec2 PixelToDesign(Vec2 pixel) const;
  Vec2 WindowToDesign(Vec2 window) const;
  // The affine map behind DesignToPixel, to compose with a node's world matrix.
  Affine2 DesignToPixelMatrix() const;
  // The design area in pixels (x, y top-left; w, h).
  Rect DesignAreaPixels() const;
  // A design rect (bottom-left origin) as a pixel rect (top-left origin).
  Rect DesignRectToPixels(const Rect& design) const;
};

}  // namespace tenfold
