#pragma once
// Rasterised shapes kept as textures and reused across frames.
//
// A key (ShapeRaster.h) holds everything that decides the pixels: kind, pixel
// size, radius or thickness, final colours. Group opacity is not part of it:
// it is applied when the texture is drawn (alpha modulation), so a fading
// panel reuses one texture. The least recently used textures go when the
// cache holds more than its count or its bytes allow; a texture evicted in
// the middle of a frame is safe, SDL flushes the draws that use it first.
#include <cstddef>
#include <list>
#include <unordered_map>
#include <vector>

#include "sdl/SdlHandles.h"
#include "sdl/ShapeRaster.h"

namespace tenfold {

struct ShapeCacheLimits {
  size_t maxEntries = 1024;
  size_t maxBytes = size_t{16} << 20;  // a game screen keeps about 8 MB
};

class ShapeCache {
 public:
  explicit ShapeCache(SDL_Renderer* renderer, ShapeCacheLimits limits = {});

  // The texture of `key`, rasterised now when it is not cached; nullptr when
  // SDL cannot make the texture (logged once) or the key is empty.
  SDL_Texture* Get(const ShapeKey& key);

  size_t Size() const { return _lru.size(); }
  size_t Bytes() const { return _bytes; }
  const ShapeCacheLimits& Limits() const { return _limits; }
  // How many shapes were rasterised so far (a cache hit rasterises none).
  int RenderCount() const { return _renders; }
  void Clear();

 private:
  struct Entry {
    ShapeKey key;
    TexturePtr texture;
  };
  void Trim();

  SDL_Renderer* _renderer;
  ShapeCacheLimits _limits;
  std::list<Entry> _lru;  // most recently used first
  std::unordered_map<ShapeKey, std::list<Entry>::iterator, ShapeKeyHash> _entries;
  std::vector<Uint32> _pixels;  // the rasteriser's buffer, kept between shapes
  size_t _bytes = 0;
  int _renders = 0;
  bool _warned = false;
};

}  // namespace tenfold
