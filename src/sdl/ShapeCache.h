#pragma once
// Rasterised shapes kept as textures and reused across frames.
//
// A key (ShapeRaster.h) holds everything that decides the pixels: kind, pixel
// size, radius or thickness, final colours. Group opacity is not part of it:
// it is applied when the texture is drawn (alpha modulation), so a fading
// panel reuses one texture. The least recently used textures go when the
// cache holds more than its count or its bytes allow; a texture evicted in
// the middle of a frame is safe, SDL flushes the draws that use it first.
//
// The bytes are bounded for a screen drawn at one pixel a design unit: the
// renderer scales the bound by the pixels a unit covers (a 3x screen's shapes
// have nine times the pixels), so what one screen draws stays cached at any
// density while what closed screens drew goes.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "sdl/SdlHandles.h"
#include "sdl/ShapeRaster.h"

namespace tenfold {

// A cached shape's own pixels, for compositing it without SDL on the
// software renderer (OpaqueFill::Composite): straight-alpha ARGB rows, and
// each row's run of fully opaque pixels [solidFrom, solidTo), copied without
// a blend.
struct ShapePixels {
  int width = 0;
  int rows = 0;
  std::vector<Uint32> argb;
  // Per row: the pixels that are not fully transparent lie in [inkFrom,
  // inkTo), and the longest run of fully opaque ones is [solidFrom, solidTo).
  std::vector<uint16_t> inkFrom, inkTo, solidFrom, solidTo;
};

struct ShapeCacheLimits {
  size_t maxEntries = 1024;
  // At one pixel a unit: a frame of the game draws from at most 2 MB of
  // shapes, and a screen with its pop-ups from little more.
  size_t maxBytes = size_t{4} << 20;
};

class ShapeCache {
 public:
  explicit ShapeCache(SDL_Renderer* renderer, ShapeCacheLimits limits = {});

  // The texture of `key`, rasterised now when it is not cached; nullptr when
  // SDL cannot make the texture (logged once) or the key is empty.
  SDL_Texture* Get(const ShapeKey& key);
  // The same shape as pixels instead of a texture (what the software
  // renderer composites itself); nullptr for an empty key.
  const ShapePixels* GetPixels(const ShapeKey& key);

  size_t Size() const { return _lru.size(); }
  size_t Bytes() const { return _bytes; }
  const ShapeCacheLimits& Limits() const { return _limits; }
  // The drawing's pixels per design unit: the byte bound becomes maxBytes
  // times its square (trimming at once when that is less).
  void SetPixelScale(float pixelsPerUnit);
  size_t ByteBound() const { return _byteBound; }
  // How many shapes were rasterised so far (a cache hit rasterises none).
  int RenderCount() const { return _renders; }
  void Clear();

 private:
  // One shape, as a texture, as pixels, or both (bytes counted for each).
  struct Entry {
    ShapeKey key;
    TexturePtr texture;
    std::unique_ptr<ShapePixels> pixels;
    size_t bytes = 0;
  };
  // The entry of `key`, made most recently used; a new empty one if none.
  Entry& Find(const ShapeKey& key);
  void Trim();

  SDL_Renderer* _renderer;
  ShapeCacheLimits _limits;
  std::list<Entry> _lru;  // most recently used first
  std::unordered_map<ShapeKey, std::list<Entry>::iterator, ShapeKeyHash> _entries;
  std::vector<Uint32> _pixels;  // the rasteriser's buffer, kept between shapes
  size_t _bytes = 0;
  size_t _byteBound = 0;
  int _renders = 0;
  bool _warned = false;
};

}  // namespace tenfold
