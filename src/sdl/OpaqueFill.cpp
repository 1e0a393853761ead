/*
 * Fills, writes and blends pixels on SDL's software renderer, straight into the window's surface
 * where a probe at construction shows that this works, and through SDL calls otherwise. The
 * constructor settles three flags, each depending on the one before: a software renderer, direct
 * writes the renderer can see, and a pixel layout that the blending arithmetic fits. Direct writes
 * take the surface from Pixels() each time. A false from WriteRows or Composite means that nothing
 * was written and the caller must draw another way, while true also covers a rect with nothing to
 * show.
 */
#include "sdl/OpaqueFill.h"

#include <algorithm>

#include "sdl/ShapeCache.h"

namespace tenfold {

OpaqueFill::OpaqueFill(SDL_Renderer* renderer) : _renderer(renderer) {
  SDL_RendererInfo info{};
  _stretch = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  _direct = _stretch && CheckWrites();
  // Composite's arithmetic needs red in bits 16 to 23 and blue in the lowest byte. Plain fills
  // work in other 32-bit layouts too, since SDL_MapRGBA converts their colour.
  if (SDL_Surface* s = _direct ? Pixels() : nullptr)
    _composite = s->format->format == SDL_PIXELFORMAT_RGB888 || s->format->format == SDL_PIXELFORMAT_ARGB8888;
}

// The surface is fetched anew for each write and not kept, because SDL invalidates it when the
// window is resized.
SDL_Surface* OpaqueFill::Pixels() {
  if (SDL_GetRenderTarget(_renderer)) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(_renderer);
  if (!window || SDL_RenderFlush(_renderer) != 0) return nullptr;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  // Rows are written as Uint32 values, so other pixel sizes are refused.
  return surface && surface->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(surface) ? surface : nullptr;
}

bool OpaqueFill::Write(const SDL_Rect& r, SDL_Color c) {
  SDL_Surface* s = Pixels();
  if (!s) return false;
  SDL_Rect clipped;
  const SDL_Rect whole{0, 0, s->w, s->h};
  // Wholly outside the window counts as done: false would send Fill on to draw it through SDL.
  if (!SDL_IntersectRect(&r, &whole, &clipped)) return true;
  const Uint32 value = SDL_MapRGBA(s->format, c.r, c.g, c.b, 255);
  auto* row = static_cast<Uint8*>(s->pixels) + static_cast<size_t>(clipped.y) * s->pitch;
  for (int y = 0; y < clipped.h; ++y, row += s->pitch) {
    Uint32* p = reinterpret_cast<Uint32*>(row) + clipped.x;
    std::fill(p, p + clipped.w, value);
  }
  return true;
}

bool OpaqueFill::WriteRows(const SDL_Rect& r, const SDL_Color* colours) {
  if (!_direct) return false;
  SDL_Surface* s = Pixels();
  if (!s) return false;
  SDL_Rect clipped;
  const SDL_Rect whole{0, 0, s->w, s->h};
  if (!SDL_IntersectRect(&r, &whole, &clipped)) return true;
  auto* row = static_cast<Uint8*>(s->pixels) + static_cast<size_t>(clipped.y) * s->pitch;
  Uint32 last = 0;
  SDL_Color lastColour{0, 0, 0, 0};
  for (int y = clipped.y; y < clipped.y + clipped.h; ++y, row += s->pitch) {
    // Indexed from the top of r, not of the clipped part: with r.y = -3 the window's row 0 takes
    // colours[3].
    const SDL_Color c = colours[y - r.y];
    // A gradient's neighbouring rows mostly share a colour.
    if (y == clipped.y || c.r != lastColour.r || c.g != lastColour.g || c.b != lastColour.b) {
      last = SDL_MapRGBA(s->format, c.r, c.g, c.b, 255);
      lastColour = c;
    }
    Uint32* p = reinterpret_cast<Uint32*>(row) + clipped.x;
    std::fill(p, p + clipped.w, last);
  }
  return true;
}

namespace {

// SDL's own alpha blend of a pixel (its blitters' formula, two channels at a
// time): dst + (src - dst) * a / 256 for the colour, and the destination's
// alpha grows as SDL's does.
inline Uint32 Blend(Uint32 src, Uint32 dst, Uint32 alpha) {
  // Red and blue share one word with a free byte between them. A negative difference wraps and the
  // mask drops the excess: blue 0 over 200 at alpha 128 gives 100.
  Uint32 s1 = src & 0xff00ff, d1 = dst & 0xff00ff;
  d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ff;
  const Uint32 s2 = src & 0xff00;
  Uint32 d2 = dst & 0xff00;
  d2 = (d2 + ((s2 - d2) * alpha >> 8)) & 0xff00;
  const Uint32 dalpha = alpha + ((dst >> 24) * (alpha ^ 0xFF) >> 8);
  return d1 | d2 | (dalpha << 24);
}

}  // namespace

bool OpaqueFill::Composite(const ShapePixels& shape, const SDL_Rect& src, const SDL_Rect& dst,
                           const SDL_Rect& clip, Uint8 opacity, const SDL_Color* tint) {
  if (!_composite) return false;
  SDL_Surface* s = Pixels();
  if (!s) return false;
  SDL_Rect d, cut;
  const SDL_Rect whole{0, 0, s->w, s->h};
  if (!SDL_IntersectRect(&dst, &clip, &cut) || !SDL_IntersectRect(&cut, &whole, &d)) return true;
  // Pixels map one to one, so what is cut from dst moves the start in the shape: dst.x = -5 with
  // src.x = 0 starts at column 5.
  const int sx = src.x + d.x - dst.x, sy = src.y + d.y - dst.y;
  if (sx < 0 || sy < 0 || sx + d.w > shape.width || sy + d.h > shape.rows) return false;
  // Rounded to nearest, so two full values stay 255 and keep the opaque run below; 128 with 128
  // gives 64.
  const Uint32 scale = tint ? (static_cast<Uint32>(opacity) * tint->a + 127) / 255 : opacity;
  if (scale == 0) return true;
  const Uint32 colour = tint ? (Uint32{tint->r} << 16) | (Uint32{tint->g} << 8) | Uint32{tint->b} : 0;
  // Blends the pixels [from, to) of the row (this cut's columns). Without a
  // branch in the loop, so that the compiler blends several pixels at once:
  // a transparent pixel keeps the window's, an opaque one takes the shape's.
  const auto blend = [scale, tint, colour](const Uint32* sp, Uint32* dp, int from, int to) {
    for (int x = from; x < to; ++x) {
      const Uint32 sv = sp[x];
      Uint32 a = sv >> 24;
      if (scale != 255) a = (a * scale + 127) / 255;
      const Uint32 c = tint ? colour : sv & 0xffffff;
      const Uint32 d = dp[x];
      const Uint32 mixed = Blend(c, d, a);
      // Alpha 255 can't go through Blend, which divides by 256: 255 over 0 would come out as 254.
      dp[x] = a == 0 ? d : a == 255 ? c | 0xff000000 : mixed;
    }
  };
  auto* row = static_cast<Uint8*>(s->pixels) + static_cast<size_t>(d.y) * s->pitch;
  for (int y = 0; y < d.h; ++y, row += s->pitch) {
    const size_t shapeRow = static_cast<size_t>(sy + y);
    const Uint32* sp = shape.argb.data() + shapeRow * shape.width + sx;
    Uint32* dp = reinterpret_cast<Uint32*>(row) + d.x;
    // Only the inked columns; their opaque run copied whole (the window's
    // fourth byte is nobody's: opaque pixels make it 255).
    const int ink0 = std::clamp(shape.inkFrom[shapeRow] - sx, 0, d.w);
    // Each clamp starts from the previous bound, which keeps the spans ordered and inside the cut.
    // With sx = 5 and d.w = 20, ink from 3 to 12 becomes 0 to 7.
    const int ink1 = std::clamp(shape.inkTo[shapeRow] - sx, ink0, d.w);
    // Below full opacity the opaque run stays empty at ink1, so the first blend covers all the ink
    // and the second nothing.
    int solid0 = ink1, solid1 = ink1;
    if (scale == 255) {
      solid0 = std::clamp(shape.solidFrom[shapeRow] - sx, ink0, ink1);
      solid1 = std::clamp(shape.solidTo[shapeRow] - sx, solid0, ink1);
    }
    blend(sp, dp, ink0, solid0);
    if (tint)
      std::fill(dp + solid0, dp + solid1, colour | 0xff000000);
    else
      std::copy(sp + solid0, sp + solid1, dp + solid0);
    blend(sp, dp, solid1, ink1);
  }
  return true;
}

// Leaves the window's top left pixel and the renderer's draw colour changed.
bool OpaqueFill::CheckWrites() {
  // A pixel written straight must read back as the renderer's own drawing
  // reads, over a colour the renderer put there first.
  SDL_Surface* s = Pixels();
  if (!s || s->w < 2 || s->h < 1) return false;
  const SDL_Rect dot{0, 0, 1, 1};
  SDL_SetRenderDrawColor(_renderer, 10, 20, 30, 255);
  SDL_RenderFillRect(_renderer, &dot);
  Uint32 drawn = 0;
  if (SDL_RenderReadPixels(_renderer, &dot, SDL_PIXELFORMAT_ARGB8888, &drawn, 4) != 0) return false;
  if (!Write(dot, SDL_Color{200, 100, 50, 255})) return false;
  Uint32 written = 0;
  if (SDL_RenderReadPixels(_renderer, &dot, SDL_PIXELFORMAT_ARGB8888, &written, 4) != 0) return false;
  // The constants are the two colours above in hex. The top byte is masked off because a surface
  // without alpha need not keep it.
  return (drawn & 0xFFFFFFu) == 0x0A141Eu && (written & 0xFFFFFFu) == 0xC86432u;
}

// The key is also the texture's one pixel, as RGB888 has the same layout; c.a plays no part. The
// map owns the texture, so the pointer lasts only until the map is next cleared.
SDL_Texture* OpaqueFill::Dot(SDL_Color c) {
  const uint32_t rgb = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | uint32_t{c.b};
  if (auto it = _dots.find(rgb); it != _dots.end()) return it->second.get();
  if (_dots.size() >= kMaxDots) _dots.clear();  // one-pixel textures: cheap to make again
  TexturePtr dot(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, 1, 1));
  if (!dot || SDL_UpdateTexture(dot.get(), nullptr, &rgb, 4) != 0) return nullptr;
  SDL_SetTextureBlendMode(dot.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(dot.get(), SDL_ScaleModeNearest);
  SDL_Texture* raw = dot.get();
  _dots.emplace(rgb, std::move(dot));
  return raw;
}

// By size: 100x30 (3000 pixels) is written straight, 100x10 is stretched, and 600x2, too small for
// the first and too wide for the second, is an SDL fill.
void OpaqueFill::Fill(const SDL_Rect& r, SDL_Color c) {
  if (r.w <= 0 || r.h <= 0) return;
  // A failed Write, as when a target texture is set, falls through to the ways below.
  if (_direct && r.w >= kMinStretchWidth && r.w * r.h >= kMinDirectPixels && Write(r, c)) return;
  if (_stretch && r.w >= kMinStretchWidth && r.w <= kMaxStretchWidth) {
    if (SDL_Texture* dot = Dot(c)) {
      SDL_RenderCopy(_renderer, dot, nullptr, &r);
      return;
    }
  }
  SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(_renderer, &r);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);  // what the triangle path expects
}

}  // namespace tenfold
