#include "sdl/ShapeCache.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace tenfold {

ShapeCache::ShapeCache(SDL_Renderer* renderer, ShapeCacheLimits limits)
    : _renderer(renderer), _limits(limits), _byteBound(limits.maxBytes) {
  _limits.maxEntries = std::max<size_t>(_limits.maxEntries, 1);
}

void ShapeCache::SetPixelScale(float pixelsPerUnit) {
  const double area = std::max(1.0, static_cast<double>(pixelsPerUnit) * pixelsPerUnit);
  _byteBound = static_cast<size_t>(static_cast<double>(_limits.maxBytes) * area);
  Trim();
}

SDL_Texture* ShapeCache::Get(const ShapeKey& key) {
  if (key.width <= 0 || key.TextureRows() <= 0) return nullptr;
  if (auto it = _entries.find(key); it != _entries.end()) {
    _lru.splice(_lru.begin(), _lru, it->second);
    return it->second->texture.get();
  }
  RasterShape(key, _pixels);
  TexturePtr texture(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       key.width, key.TextureRows()));
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, _pixels.data(), key.width * 4) != 0) {
    if (!_warned) {
      _warned = true;
      Log::Error("ShapeCache: cannot make a " + std::to_string(key.width) + "x" +
                 std::to_string(key.TextureRows()) + " shape texture: " + SDL_GetError());
    }
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  ++_renders;
  _lru.push_front({key, std::move(texture)});
  _entries.emplace(key, _lru.begin());
  _bytes += key.Bytes();
  Trim();
  return _lru.front().texture.get();
}

void ShapeCache::Trim() {
  // The newest entry stays even when it alone is over the byte bound: the
  // caller is about to draw it.
  while (_lru.size() > 1 && (_lru.size() > _limits.maxEntries || _bytes > _byteBound)) {
    _bytes -= _lru.back().key.Bytes();
    _entries.erase(_lru.back().key);
    _lru.pop_back();
  }
}

void ShapeCache::Clear() {
  _entries.clear();
  _lru.clear();
  _bytes = 0;
}

}  // namespace tenfold
