#include "sdl/OpaqueFill.h"

namespace tenfold {

OpaqueFill::OpaqueFill(SDL_Renderer* renderer) : _renderer(renderer) {
  SDL_RendererInfo info{};
  _stretch = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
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
