#include "sdl/PixelShapes.h"

#include <algorithm>
#include <cmath>

#include "sdl/Renderer2D.h"
#include "sdl/ShapeCache.h"

namespace tenfold {
namespace {

int Round(float v) {
  return static_cast<int>(std::lround(v));
}

SDL_Rect Snap(const Rect& px) {
  const int x0 = Round(px.x), y0 = Round(px.y);
  return {x0, y0, Round(px.x + px.w) - x0, Round(px.y + px.h) - y0};
}

bool SameColor(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

Uint8 Modulate(Uint8 v, Uint8 alpha) {
  return static_cast<Uint8>((v * alpha + 127) / 255);
}

}  // namespace

PixelShapes::PixelShapes(SDL_Renderer* renderer, ShapeCache& cache)
    : _renderer(renderer), _cache(cache), _opaque(renderer) {}

PixelShapes::Paint PixelShapes::ToPaint(const Fill& fill) {
  Paint p;
  p.opacity = ToSdlColor(Rgba(0, 0, 0, fill.opacity)).a;
  p.bottom = ToSdlColor(fill.bottom);
  p.top = ToSdlColor(fill.top);
  p.solid = SameColor(p.bottom, p.top);
  if (p.bottom.a == 0 && p.top.a == 0) p.opacity = 0;
  return p;
}

void PixelShapes::SetOccluder(const Rect& px, float radiusPx, const SDL_Rect& clip) {
  const SDL_Rect r = Snap(px);
  const float radius = std::clamp(radiusPx, 0.f, 0.5f * static_cast<float>(std::min(r.w, r.h)));
  const int corner = static_cast<int>(std::ceil(radius));
  // One pixel in from where the occluder is opaque, whichever way it is drawn.
  const SDL_Rect bands[2] = {{r.x + 1, r.y + corner + 1, r.w - 2, r.h - 2 * corner - 2},
                             {r.x + corner + 1, r.y + 1, r.w - 2 * corner - 2, r.h - 2}};
  _occluder.active = false;
  for (int i = 0; i < 2; ++i) {
    if (!SDL_IntersectRect(&bands[i], &clip, &_occluder.bands[i])) _occluder.bands[i] = {0, 0, 0, 0};
    _occluder.active = _occluder.active || _occluder.bands[i].w > 0;
  }
}

int PixelShapes::Uncovered(const SDL_Rect& r, SDL_Rect out[4]) const {
  out[0] = r;
  if (!_occluder.active) return 1;
  // The band that covers more of r; the two overlap, and one cut keeps the pieces few.
  SDL_Rect cut{0, 0, 0, 0}, overlap;
  for (const SDL_Rect& band : _occluder.bands)
    if (SDL_IntersectRect(&r, &band, &overlap) && overlap.w * overlap.h > cut.w * cut.h) cut = overlap;
  if (cut.w == 0) return 1;
  int n = 0;
  if (cut.y > r.y) out[n++] = {r.x, r.y, r.w, cut.y - r.y};
  if (cut.y + cut.h < r.y + r.h) out[n++] = {r.x, cut.y + cut.h, r.w, r.y + r.h - cut.y - cut.h};
  if (cut.x > r.x) out[n++] = {r.x, cut.y, cut.x - r.x, cut.h};
  if (cut.x + cut.w < r.x + r.w) out[n++] = {cut.x + cut.w, cut.y, r.x + r.w - cut.x - cut.w, cut.h};
  return n;
}

bool PixelShapes::Visible(const SDL_Rect& r) const {
  return r.w > 0 && r.h > 0 && SDL_HasIntersection(&r, &_visible);
}

void PixelShapes::FillSolid(const SDL_Rect& r, SDL_Color c) {
  if (c.a == 0 || r.w <= 0 || r.h <= 0) return;
  SDL_Rect parts[4];
  const int n = Uncovered(r, parts);
  if (c.a == 255) {
    for (int i = 0; i < n; ++i) {
      SDL_Rect shown;
      if (SDL_IntersectRect(&parts[i], &_visible, &shown)) _opaque.Fill(shown, c);
    }
    return;
  }
  SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderFillRects(_renderer, parts, n);
}

void PixelShapes::FillRows(const SDL_Rect& rows, int shapeTop, int shapeHeight, const Paint& paint) {
  if (rows.h <= 0) return;
  if (paint.solid) {
    SDL_Color c = paint.bottom;
    c.a = Modulate(c.a, paint.opacity);
    FillSolid(rows, c);
    return;
  }
  // An opaque gradient where the pixels can be written: all its rows at once.
  SDL_Rect shown;
  if (!SDL_IntersectRect(&rows, &_visible, &shown)) return;
  if (!_occluder.active && paint.opacity == 255 && paint.bottom.a == 255 && paint.top.a == 255 &&
      shown.w >= OpaqueFill::kMinStretchWidth && shown.w * shown.h >= OpaqueFill::kMinDirectPixels &&
      _opaque.WriteRows(shown, [&paint, shapeTop, shapeHeight](int y) {
        return GradientRow(paint.bottom, paint.top, y - shapeTop, shapeHeight);
      }))
    return;
  // Only the visible rows, each run of equal colour as one rect.
  const int y0 = shown.y, y1 = shown.y + shown.h;
  int runStart = y0;
  SDL_Color run{0, 0, 0, 0};
  for (int y = y0; y <= y1; ++y) {
    SDL_Color c{0, 0, 0, 0};
    if (y < y1) {
      c = GradientRow(paint.bottom, paint.top, y - shapeTop, shapeHeight);
      c.a = Modulate(c.a, paint.opacity);
      if (y == y0) run = c;
      if (SameColor(c, run)) continue;
    }
    FillSolid({rows.x, runStart, rows.w, y - runStart}, run);
    runStart = y;
    run = c;
  }
}

void PixelShapes::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, Uint8 opacity) {
  SDL_SetTextureAlphaMod(texture, opacity);
  SDL_Rect parts[4];
  const int n = Uncovered(dst, parts);
  for (int i = 0; i < n; ++i) {
    const SDL_Rect& p = parts[i];
    const SDL_Rect from{src.x + p.x - dst.x, src.y + p.y - dst.y, p.w, p.h};
    SDL_RenderCopy(_renderer, texture, &from, &p);
  }
}

bool PixelShapes::Cacheable(const ShapeKey& key) const {
  // A zoom animation must not fill the cache with screen-sized textures.
  return key.Bytes() <= _cache.ByteBound() / 4;
}

void PixelShapes::FillRect(const Rect& px, const Fill& fill) {
  SDL_Rect r = Snap(px);
  float coverage = 1.f;
  // A hairline thinner than a pixel: one pixel row or column at part opacity.
  if (px.w < 1.f) {
    r = {static_cast<int>(std::floor(px.x + px.w * 0.5f)), r.y, 1, r.h};
    coverage *= px.w;
  }
  if (px.h < 1.f) {
    r = {r.x, static_cast<int>(std::floor(px.y + px.h * 0.5f)), r.w, 1};
    coverage *= px.h;
  }
  if (!Visible(r)) return;
  Paint paint = ToPaint(fill);
  paint.opacity = static_cast<Uint8>(std::lround(paint.opacity * coverage));
  if (paint.opacity == 0) return;
  FillRows(r, r.y, r.h, paint);
}

PixelShapes::RoundedParts PixelShapes::SplitRounded(int w, int h, float radiusPx) {
  RoundedParts p;
  const float radius = std::min(radiusPx, 0.5f * static_cast<float>(std::min(w, h)));
  if (radius < 0.25f) return p;
  p.cap = static_cast<int>(std::ceil(radius));
  // Straight parts large enough are drawn as plain rows: the rows between the
  // caps, and the columns between the corners (a wide panel or a pill keeps
  // only its four corners as a texture, whatever its width).
  p.rows = 2 * p.cap < h && (h - 2 * p.cap) * w >= kMinSplitMiddle;
  const int textureRows = p.rows ? 2 * p.cap : h;
  p.columns = 2 * p.cap < w && (w - 2 * p.cap) * textureRows >= kMinSplitMiddle;
  p.bytes = static_cast<size_t>(p.columns ? 2 * p.cap : w) * static_cast<size_t>(textureRows) * 4;
  return p;
}

size_t PixelShapes::RoundedTextureBytes(int w, int h, float radiusPx) {
  return SplitRounded(w, h, radiusPx).bytes;
}

bool PixelShapes::DrawRounded(const SDL_Rect& r, float radius, const Paint& paint) {
  const RoundedParts parts = SplitRounded(r.w, r.h, radius);
  if (parts.bytes == 0) {
    FillRows(r, r.y, r.h, paint);
    return true;
  }
  const int cap = parts.cap;
  ShapeKey key;
  key.kind = ShapeKind::RoundedRect;
  // The texture is the shape with its straight middle left out: a shape as
  // wide as its two corners (their pixels do not depend on the width), and
  // as high as its two caps, whose pixels do not depend on the height either
  // unless a gradient runs down it.
  key.width = parts.columns ? 2 * cap : r.w;
  key.height = r.h;
  key.sizeQ = Round(std::min(radius, 0.5f * static_cast<float>(std::min(r.w, r.h))) * 4.f);
  key.bottom = paint.bottom;
  key.top = paint.top;
  if (parts.rows) {
    if (paint.solid)
      key.height = 2 * cap;
    else
      key.capRows = cap;
  }
  if (!Cacheable(key)) return false;
  SDL_Texture* texture = _cache.Get(key);
  if (!texture) return false;
  // One band of the texture's rows: whole, or its corners with the straight
  // columns between them filled.
  const auto band = [&](int srcY, int dstY, int rows) {
    if (!parts.columns) {
      Copy(texture, {0, srcY, r.w, rows}, {r.x, dstY, r.w, rows}, paint.opacity);
      return;
    }
    Copy(texture, {0, srcY, cap, rows}, {r.x, dstY, cap, rows}, paint.opacity);
    FillRows({r.x + cap, dstY, r.w - 2 * cap, rows}, r.y, r.h, paint);
    Copy(texture, {cap, srcY, cap, rows}, {r.x + r.w - cap, dstY, cap, rows}, paint.opacity);
  };
  if (!parts.rows) {
    band(0, r.y, r.h);
    return true;
  }
  band(0, r.y, cap);
  FillRows({r.x, r.y + cap, r.w, r.h - 2 * cap}, r.y, r.h, paint);
  band(cap, r.y + r.h - cap, cap);
  return true;
}

bool PixelShapes::DrawWhole(const SDL_Rect& r, ShapeKind kind, int sizeQ, const Paint& paint) {
  ShapeKey key;
  key.kind = kind;
  key.width = r.w;
  key.height = r.h;
  key.sizeQ = sizeQ;
  key.bottom = paint.bottom;
  key.top = paint.top;
  if (!Cacheable(key)) return false;
  SDL_Texture* texture = _cache.Get(key);
  if (!texture) return false;
  Copy(texture, {0, 0, r.w, r.h}, r, paint.opacity);
  return true;
}

bool PixelShapes::FillRoundedRect(const Rect& px, float radiusPx, const Fill& fill) {
  const SDL_Rect r = Snap(px);
  if (r.w < 2 || r.h < 2) return false;
  if (!Visible(r)) return true;
  const Paint paint = ToPaint(fill);
  return paint.opacity == 0 || DrawRounded(r, radiusPx, paint);
}

bool PixelShapes::FillEllipse(const Rect& px, const Fill& fill) {
  const SDL_Rect r = Snap(px);
  if (r.w < 2 || r.h < 2) return false;
  if (!Visible(r)) return true;
  const Paint paint = ToPaint(fill);
  if (paint.opacity == 0) return true;
  // A circle is a rounded square, which splits into caps and a fast middle.
  if (std::abs(r.w - r.h) <= 1) return DrawRounded(r, 0.5f * static_cast<float>(std::min(r.w, r.h)), paint);
  return DrawWhole(r, ShapeKind::Ellipse, 0, paint);
}

namespace {

// The turn, folded into half a revolution (a rounded rect looks the same
// turned by pi), in steps of ShapeKey::kTurnStep.
int TurnSteps(float turn) {
  constexpr float kHalf = 3.14159265358979f;
  float t = std::fmod(turn, kHalf);
  if (t < 0.f) t += kHalf;
  const int steps = static_cast<int>(std::lround(t / ShapeKey::kTurnStep));
  return steps >= static_cast<int>(std::lround(kHalf / ShapeKey::kTurnStep)) ? 0 : steps;
}

// The turned shape's bounding box with half a pixel of rim on every side,
// whole pixels, its centre as near `centre` as whole pixels allow.
SDL_Rect TurnedRect(Vec2 centre, float width, float height, float turn) {
  const float cs = std::fabs(std::cos(turn)), sn = std::fabs(std::sin(turn));
  const int w = static_cast<int>(std::ceil(width * cs + height * sn + 1.f));
  const int h = static_cast<int>(std::ceil(width * sn + height * cs + 1.f));
  return {Round(centre.x - w * 0.5f), Round(centre.y - h * 0.5f), w, h};
}

}  // namespace

namespace {

// The key of a turned shape (but its colours) and where its texture goes.
bool TurnedKey(Vec2 centre, float width, float height, float radiusPx, float turn, ShapeKey& key,
               SDL_Rect& box) {
  key.kind = ShapeKind::Turned;
  key.turnQ = TurnSteps(turn);
  key.extentWQ = Round(width * 4.f);
  key.extentHQ = Round(height * 4.f);
  key.sizeQ = Round(std::max(radiusPx, 0.f) * 4.f);
  box = TurnedRect(centre, key.extentWQ * 0.25f, key.extentHQ * 0.25f,
                   static_cast<float>(key.turnQ) * ShapeKey::kTurnStep);
  key.width = box.w;
  key.height = box.h;
  return key.extentWQ > 0 && key.extentHQ > 0 && box.w <= PixelShapes::kMaxTurnedSide &&
         box.h <= PixelShapes::kMaxTurnedSide;
}

}  // namespace

bool PixelShapes::TurnedBox(Vec2 centre, float width, float height, float turn, SDL_Rect& box) {
  ShapeKey key;
  return TurnedKey(centre, width, height, 0.f, turn, key, box);
}

bool PixelShapes::FillTurned(Vec2 centre, float width, float height, float radiusPx, float turn,
                             const Fill& fill) {
  const Paint paint = ToPaint(fill);
  if (!paint.solid) return false;
  ShapeKey key;
  SDL_Rect r;
  if (!TurnedKey(centre, width, height, radiusPx, turn, key, r)) return false;
  if (!Visible(r) || paint.opacity == 0 || paint.bottom.a == 0) return true;
  // White, tinted as it is drawn: every colour of a burst shares the shapes.
  key.bottom = key.top = SDL_Color{255, 255, 255, 255};
  SDL_Texture* texture = _cache.Get(key);
  if (!texture) return false;
  SDL_SetTextureColorMod(texture, paint.bottom.r, paint.bottom.g, paint.bottom.b);
  Copy(texture, {0, 0, r.w, r.h}, r, Modulate(paint.bottom.a, paint.opacity));
  return true;
}

bool PixelShapes::FillRing(const Rect& px, float thicknessPx, const Fill& fill) {
  const SDL_Rect r = Snap(px);
  if (r.w < 2 || r.h < 2) return false;
  if (!Visible(r)) return true;
  const Paint paint = ToPaint(fill);
  return paint.opacity == 0 || DrawWhole(r, ShapeKind::Ring, Round(thicknessPx * 4.f), paint);
}

}  // namespace tenfold
