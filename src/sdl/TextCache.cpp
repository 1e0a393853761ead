#include "sdl/TextCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "sdl/FontCache.h"

namespace tenfold {

TextCache::TextCache(SDL_Renderer* renderer, FontCache& fonts, size_t capacity)
    : _renderer(renderer), _fonts(fonts), _capacity(std::max<size_t>(capacity, 1)) {}

std::string TextCache::Key(std::string_view utf8, int pixelSize, SDL_Color c) {
  std::string key;
  key.reserve(utf8.size() + 12);
  key += std::to_string(pixelSize);
  key += '#';
  key += static_cast<char>(c.r);
  key += static_cast<char>(c.g);
  key += static_cast<char>(c.b);
  key += '#';
  key += utf8;
  return key;
}

const TextTexture* TextCache::Get(std::string_view utf8, int pixelSize, SDL_Color color) {
  if (utf8.empty()) return nullptr;
  color.a = 255;
  std::string key = Key(utf8, pixelSize, color);
  if (auto it = _entries.find(key); it != _entries.end()) {
    _lru.splice(_lru.begin(), _lru, it->second);
    return &it->second->info;
  }
  if (_failed.count(key)) return nullptr;

  TTF_Font* font = _fonts.Get(pixelSize);
  const std::string text(utf8);
  SurfacePtr surface(font ? TTF_RenderUTF8_Blended(font, text.c_str(), color) : nullptr);
  TexturePtr texture(surface ? SDL_CreateTextureFromSurface(_renderer, surface.get()) : nullptr);
  if (!texture) {
    Log::Error("TextCache: cannot render text \"" + text + "\" at " + std::to_string(pixelSize) +
               " px: " + (font ? SDL_GetError() : "no font open"));
    _failed.emplace(std::move(key), true);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  ++_renders;

  Entry e;
  e.key = key;
  e.info = {texture.get(), surface->w, surface->h};
  e.texture = std::move(texture);
  _lru.push_front(std::move(e));
  _entries.emplace(std::move(key), _lru.begin());
  while (_lru.size() > _capacity) {
    _entries.erase(_lru.back().key);
    _lru.pop_back();
  }
  return &_lru.front().info;
}

void TextCache::Clear() {
  _entries.clear();
  _lru.clear();
  _failed.clear();
}

}  // namespace tenfold
