#pragma once
// Our own CPU rasteriser for the shapes the renderer keeps as textures.
//
// The software renderer spends most of a frame rasterising triangles, so a
// shape that looks the same from frame to frame is drawn once, here, into
// 32-bit pixels (ARGB8888, straight alpha: SDL's blend mode) and blitted from
// then on. Edges are antialiased by coverage: a pixel whose centre lies d
// pixels outside the outline gets 0.5 - d of the colour, clamped to 0..1, the
// same one-pixel ramp the triangle path draws as its feathered rim, so a
// cached shape looks like the one drawn from triangles.
//
// Coordinates are pixels, y down, row 0 at the top of the shape.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace tenfold {

enum class ShapeKind : uint8_t {
  RoundedRect,  // also circles: a square with half its side as radius
  Ellipse,
  Ring,    // an ellipse outline drawn inwards
  Turned,  // a rounded rect turned about its centre, in its bounding box
};

// Everything that decides a cached shape's pixels.
struct ShapeKey {
  ShapeKind kind = ShapeKind::RoundedRect;
  int width = 0;   // pixels
  int height = 0;  // pixels
  // Corner radius (RoundedRect) or line thickness (Ring) in quarter pixels.
  int sizeQ = 0;
  // Rows kept of each end of a rounded rect whose straight middle is drawn as
  // plain rects (the texture then holds 2 * capRows rows); 0: every row.
  int capRows = 0;
  // From the bottom edge to the top edge; equal for a solid fill.
  SDL_Color bottom{0, 0, 0, 0};
  SDL_Color top{0, 0, 0, 0};
  // Turned: the shape's own width and height in quarter pixels and its turn
  // (pixel space, y down) in steps of kTurnStep; width and height above are
  // its bounding box's, with the shape at their centre.
  int extentWQ = 0;
  int extentHQ = 0;
  int turnQ = 0;
  static constexpr float kTurnStep = 3.14159265358979f / 128.f;

  bool operator==(const ShapeKey& o) const;
  // Rows of the texture that holds this shape.
  int TextureRows() const { return capRows > 0 ? 2 * capRows : height; }
  size_t Bytes() const { return static_cast<size_t>(width) * TextureRows() * 4; }
};

struct ShapeKeyHash {
  size_t operator()(const ShapeKey& k) const;
};

// Colour of pixel row y of a shape `height` rows high, with a vertical
// gradient from `bottom` (bottom edge) to `top` (top edge) sampled at the
// row's centre. The plain-rect rows drawn beside a cached texture use this
// too, so the two meet without a seam.
SDL_Color GradientRow(SDL_Color bottom, SDL_Color top, int y, int height);

// Fills `out` with key.width x key.TextureRows() pixels, row by row.
void RasterShape(const ShapeKey& key, std::vector<Uint32>& out);

}  // namespace tenfold
