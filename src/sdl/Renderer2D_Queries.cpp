#include "sdl/Renderer2D.h"

#include <algorithm>
#include <cmath>

// What a draw would touch and how, asked before drawing (the partial
// redraw's survey), by the same rules the draws follow.
namespace tenfold {

SDL_Rect Renderer2D::ClipPixelsOf(const Rect* design) const {
  const Rect area{0, 0, _viewport.designWidth, _viewport.designHeight};
  return ClipPixels(design ? Rect::Intersect(area, *design) : area);
}

SDL_Rect Renderer2D::PixelBounds(const Affine2& toWorld, const Rect& local) const {
  const Affine2 m = _viewport.DesignToPixelMatrix() * toWorld;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vec2 p :
       {local.Min(), local.Max(), Vec2{local.xMin(), local.yMax()}, Vec2{local.xMax(), local.yMin()}}) {
    const Vec2 q = m.Apply(p);
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x);
    y1 = std::max(y1, q.y);
  }
  // A turned shape's texture is its box rounded out to whole pixels around a
  // rounded centre: one pixel more.
  const int pad = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f ? 1 : 2;
  const int ix0 = static_cast<int>(std::floor(x0)) - pad, iy0 = static_cast<int>(std::floor(y0)) - pad;
  const int ix1 = static_cast<int>(std::ceil(x1)) + pad, iy1 = static_cast<int>(std::ceil(y1)) + pad;
  return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

bool Renderer2D::ExactUnderClip(ShapeCall shape, const Affine2& toWorld, const Rect& local, float radius,
                                float thickness, bool solid) const {
  const Affine2 m = _viewport.DesignToPixelMatrix() * toWorld;
  if (!Unrotated(m)) {
    // A turned texture is a plain blit; triangles are not exact.
    Vec2 centre;
    float w = 0.f, h = 0.f, turn = 0.f;
    return solid && (shape == ShapeCall::Rect || shape == ShapeCall::RoundedRect) &&
           TurnedPlace(m, local, centre, w, h, turn);
  }
  if (shape == ShapeCall::Rect) return true;
  const Rect px = PixelRect(m, local);
  const long w = std::lround(px.x + px.w) - std::lround(px.x),
             h = std::lround(px.y + px.h) - std::lround(px.y);
  // What PixelShapes draws from a cached texture, and not from triangles.
  const size_t limit = _shapes.ByteBound() / 4;
  const bool cacheable = w >= 2 && h >= 2 && static_cast<size_t>(w * h * 4) <= limit;
  switch (shape) {
    case ShapeCall::RoundedRect: {
      const float r = std::min({radius, local.w * 0.5f, local.h * 0.5f});
      if (r <= 0.f) return true;
      // A large panel keeps only its caps as a texture (its middle is rows).
      return EvenlyScaled(m) && w >= 2 && h >= 2 &&
             PixelShapes::RoundedTextureBytes(static_cast<int>(w), static_cast<int>(h), r * m.a) <= limit;
    }
    case ShapeCall::Ellipse:
      // A circle is a rounded square (PixelShapes::FillEllipse).
      if (std::abs(w - h) <= 1)
        return PixelShapes::RoundedTextureBytes(static_cast<int>(w), static_cast<int>(h),
                                                0.5f * static_cast<float>(std::min(w, h))) <= limit;
      return cacheable;
    case ShapeCall::Ring:
      return cacheable && (thickness * 2 >= std::min(local.w, local.h) || EvenlyScaled(m));
    case ShapeCall::Rect:
      break;
  }
  return true;
}

bool Renderer2D::ExactUnderClip(SDL_Texture* texture, const Affine2& toWorld, const Rect& local) const {
  const Affine2 m = _viewport.DesignToPixelMatrix() * toWorld;
  const bool axisAligned = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f && m.a > 0 && m.d < 0;
  if (!texture || !axisAligned) return false;
  SDL_Rect src, dst;
  BlitRects(texture, PixelRect(m, local), {0, 0, 1, 1}, src, dst);
  return src.w == dst.w && src.h == dst.h;
}

bool Renderer2D::PixelShape(const Affine2& toWorld, const Rect& local, float radius, SDL_Rect& px,
                            float& radiusPx) const {
  const Affine2 m = _viewport.DesignToPixelMatrix() * toWorld;
  if (!Unrotated(m) || local.w <= 0 || local.h <= 0) return false;
  const float r = std::min({radius, local.w * 0.5f, local.h * 0.5f});
  if (r > 0.f && !EvenlyScaled(m)) return false;
  // As PixelShapes snaps it.
  const Rect p = PixelRect(m, local);
  const int x0 = static_cast<int>(std::lround(p.x)), y0 = static_cast<int>(std::lround(p.y));
  px = {x0, y0, static_cast<int>(std::lround(p.x + p.w)) - x0, static_cast<int>(std::lround(p.y + p.h)) - y0};
  radiusPx = std::max(r, 0.f) * m.a;
  return px.w >= 2 && px.h >= 2;
}

}  // namespace tenfold
