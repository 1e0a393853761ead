#include "sdl/ShapeRaster.h"

#include <algorithm>
#include <cmath>

namespace tenfold {
namespace {

float Coverage(float signedDistance) {
  return std::clamp(0.5f - signedDistance, 0.f, 1.f);
}

// Signed distance (pixels, negative inside) of a point relative to the centre
// from a box of half extents hx, hy with round corners of radius r.
float RoundedBoxDistance(float px, float py, float hx, float hy, float r) {
  const float qx = std::fabs(px) - (hx - r), qy = std::fabs(py) - (hy - r);
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

// Distance from an axis-aligned ellipse of half axes a, b, to first order
// (exact for circles, within a small fraction of a pixel near the outline of
// the moderate ellipses a UI shows, which is all the antialiasing needs).
float EllipseDistance(float px, float py, float a, float b) {
  if (a <= 0.f || b <= 0.f) return 1e9f;
  const float ux = px / a, uy = py / b;
  const float g = std::sqrt(ux * ux + uy * uy);
  if (g < 1e-6f) return -std::min(a, b);
  const float gx = ux / (a * g), gy = uy / (b * g);  // gradient of g
  const float len = std::sqrt(gx * gx + gy * gy);
  return (g - 1.f) / len;
}

Uint32 Pack(SDL_Color c, float coverage) {
  const Uint32 a = static_cast<Uint32>(std::lround(c.a * coverage));
  if (a == 0) return 0;
  return (a << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
}

}  // namespace

bool ShapeKey::operator==(const ShapeKey& o) const {
  auto same = [](SDL_Color x, SDL_Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
  return kind == o.kind && width == o.width && height == o.height && sizeQ == o.sizeQ &&
         capRows == o.capRows && same(bottom, o.bottom) && same(top, o.top) && extentWQ == o.extentWQ &&
         extentHQ == o.extentHQ && turnQ == o.turnQ;
}

size_t ShapeKeyHash::operator()(const ShapeKey& k) const {
  auto word = [](SDL_Color c) {
    return (uint64_t{c.r} << 24) | (uint64_t{c.g} << 16) | (uint64_t{c.b} << 8) | uint64_t{c.a};
  };
  uint64_t h = static_cast<uint64_t>(k.kind);
  for (uint64_t v : {static_cast<uint64_t>(k.width), static_cast<uint64_t>(k.height),
                     static_cast<uint64_t>(k.sizeQ), static_cast<uint64_t>(k.capRows), word(k.bottom),
                     word(k.top), static_cast<uint64_t>(k.extentWQ) << 32 | static_cast<uint32_t>(k.extentHQ),
                     static_cast<uint64_t>(static_cast<uint32_t>(k.turnQ))}) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  }
  return static_cast<size_t>(h);
}

SDL_Color GradientRow(SDL_Color bottom, SDL_Color top, int y, int height) {
  if (height <= 0) return bottom;
  const float t = std::clamp(1.f - (static_cast<float>(y) + 0.5f) / static_cast<float>(height), 0.f, 1.f);
  // Never negative: adding a half and cutting rounds as lround does, at a
  // fraction of its cost (a board's face asks for a colour a row).
  auto mix = [t](Uint8 from, Uint8 to) {
    return static_cast<Uint8>(static_cast<float>(from) + (static_cast<float>(to) - from) * t + 0.5f);
  };
  return {mix(bottom.r, top.r), mix(bottom.g, top.g), mix(bottom.b, top.b), mix(bottom.a, top.a)};
}

void RasterShape(const ShapeKey& key, std::vector<Uint32>& out) {
  const int w = key.width, h = key.height, rows = key.TextureRows();
  out.assign(static_cast<size_t>(std::max(w, 0)) * std::max(rows, 0), 0u);
  if (w <= 0 || h <= 0) return;
  const float hx = w * 0.5f, hy = h * 0.5f;
  const float size = key.sizeQ * 0.25f;
  const float radius = std::clamp(size, 0.f, std::min(hx, hy));
  const float ia = hx - size, ib = hy - size;  // the ring's hole
  const bool solid = key.bottom.r == key.top.r && key.bottom.g == key.top.g && key.bottom.b == key.top.b &&
                     key.bottom.a == key.top.a;
  // A turned shape is measured in its own frame: each pixel centre turned back.
  const float turn = static_cast<float>(key.turnQ) * ShapeKey::kTurnStep;
  const float cs = std::cos(turn), sn = std::sin(turn);
  const float thx = key.extentWQ * 0.125f, thy = key.extentHQ * 0.125f;
  const float turnedRadius = std::clamp(size, 0.f, std::min(thx, thy));
  for (int row = 0; row < rows; ++row) {
    // A cap texture holds the top rows and then the bottom rows of the shape.
    const int y = key.capRows > 0 && row >= key.capRows ? h - 2 * key.capRows + row : row;
    const SDL_Color c = solid ? key.bottom : GradientRow(key.bottom, key.top, y, h);
    const float py = static_cast<float>(y) + 0.5f - hy;
    Uint32* dst = out.data() + static_cast<size_t>(row) * w;
    for (int x = 0; x < w; ++x) {
      const float px = static_cast<float>(x) + 0.5f - hx;
      float cov = 0.f;
      switch (key.kind) {
        case ShapeKind::RoundedRect:
          cov = Coverage(RoundedBoxDistance(px, py, hx, hy, radius));
          break;
        case ShapeKind::Ellipse:
          cov = Coverage(EllipseDistance(px, py, hx, hy));
          break;
        case ShapeKind::Ring:
          cov = Coverage(EllipseDistance(px, py, hx, hy));
          if (cov > 0.f && ia > 0.f && ib > 0.f) cov *= 1.f - Coverage(EllipseDistance(px, py, ia, ib));
          break;
        case ShapeKind::Turned:
          cov = Coverage(RoundedBoxDistance(px * cs + py * sn, py * cs - px * sn, thx, thy, turnedRadius));
          break;
      }
      dst[x] = Pack(c, cov);
    }
  }
}

}  // namespace tenfold
