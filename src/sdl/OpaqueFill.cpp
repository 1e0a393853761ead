#include "sdl/OpaqueFill.h"

#include <algorithm>

namespace tenfold {

OpaqueFill::OpaqueFill(SDL_Renderer* renderer) : _renderer(renderer) {
  SDL_RendererInfo info{};
  _stretch = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  _direct = _stretch && CheckWrites();
}

SDL_Surface* OpaqueFill::Pixels() {
  if (SDL_GetRenderTarget(_renderer)) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(_renderer);
  if (!window || SDL_RenderFlush(_renderer) != 0) return nullptr;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  return surface && surface->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(surface) ? surface : nullptr;
}

bool OpaqueFill::Write(const SDL_Rect& r, SDL_Color c) {
  SDL_Surface* s = Pixels();
  if (!s) return false;
  SDL_Rect clipped;
  const SDL_Rect whole{0, 0, s->w, s->h};
  if (!SDL_IntersectRect(&r, &whole, &clipped)) return true;
  const Uint32 value = SDL_MapRGBA(s->format, c.r, c.g, c.b, 255);
  auto* row = static_cast<Uint8*>(s->pixels) + static_cast<size_t>(clipped.y) * s->pitch;
  for (int y = 0; y < clipped.h; ++y, row += s->pitch) {
    Uint32* p = reinterpret_cast<Uint32*>(row) + clipped.x;
    std::fill(p, p + clipped.w, value);
  }
  return true;
}

bool OpaqueFill::WriteRows(const SDL_Rect& r, const std::function<SDL_Color(int y)>& colourOfRow) {
  if (!_direct) return false;
  SDL_Surface* s = Pixels();
  if (!s) return false;
  SDL_Rect clipped;
  const SDL_Rect whole{0, 0, s->w, s->h};
  if (!SDL_IntersectRect(&r, &whole, &clipped)) return true;
  auto* row = static_cast<Uint8*>(s->pixels) + static_cast<size_t>(clipped.y) * s->pitch;
  for (int y = clipped.y; y < clipped.y + clipped.h; ++y, row += s->pitch) {
    const SDL_Color c = colourOfRow(y);
    Uint32* p = reinterpret_cast<Uint32*>(row) + clipped.x;
    std::fill(p, p + clipped.w, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
  }
  return true;
}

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
  return (drawn & 0xFFFFFFu) == 0x0A141Eu && (written & 0xFFFFFFu) == 0xC86432u;
}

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

void OpaqueFill::Fill(const SDL_Rect& r, SDL_Color c) {
  if (r.w <= 0 || r.h <= 0) return;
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
