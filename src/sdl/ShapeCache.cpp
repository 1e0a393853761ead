/*
 * Keeps rasterised shapes in a list ordered by last use, with a map from key to list position. Get
 * and GetPixels share one entry per key but fill different halves of it, and both add to the same
 * byte count. Each runs Trim after adding, so a returned pointer belongs to the cache and lasts
 * until a later call evicts the entry or clears the cache.
 */
#include "sdl/ShapeCache.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace tenfold {

ShapeCache::ShapeCache(SDL_Renderer* renderer, ShapeCacheLimits limits)
    : _renderer(renderer), _limits(limits), _byteBound(limits.maxBytes) {
  // Trim never removes the last entry, so a limit of 0 is raised to 1 to match.
  _limits.maxEntries = std::max<size_t>(_limits.maxEntries, 1);
}

void ShapeCache::SetPixelScale(float pixelsPerUnit) {
  // A scale of 3 gives an area of 9, so the default 4 MiB becomes 36 MiB. A scale below 1 counts
  // as 1 and leaves the bound at maxBytes.
  const double area = std::max(1.0, static_cast<double>(pixelsPerUnit) * pixelsPerUnit);
  _byteBound = static_cast<size_t>(static_cast<double>(_limits.maxBytes) * area);
  Trim();
}

ShapeCache::Entry& ShapeCache::Find(const ShapeKey& key) {
  if (auto it = _entries.find(key); it != _entries.end()) {
    // Splicing moves the node without copying it, so the iterator stored in the map stays valid.
    _lru.splice(_lru.begin(), _lru, it->second);
    return *it->second;
  }
  _lru.push_front(Entry{key, nullptr, nullptr, 0});
  _entries.emplace(key, _lru.begin());
  return _lru.front();
}

const ShapePixels* ShapeCache::GetPixels(const ShapeKey& key) {
  if (key.width <= 0 || key.TextureRows() <= 0) return nullptr;
  Entry& e = Find(key);
  if (e.pixels) return e.pixels.get();
  auto px = std::make_unique<ShapePixels>();
  RasterShape(key, px->argb);
  px->width = key.width;
  px->rows = key.TextureRows();
  for (auto* runs : {&px->inkFrom, &px->inkTo, &px->solidFrom, &px->solidTo})
    runs->assign(static_cast<size_t>(px->rows), 0);
  for (int y = 0; y < px->rows; ++y) {
    const Uint32* row = px->argb.data() + static_cast<size_t>(y) * px->width;
    // The row scan yields half-open runs: alphas 0, 128, 255, 255, 128 give ink [1, 5) and solid
    // [2, 4). A fully transparent row gives [0, 0) for both.
    int first = px->width, last = -1;
    for (int x = 0; x < px->width; ++x)
      if (row[x] >> 24) {
        first = std::min(first, x);
        last = x;
      }
    px->inkFrom[static_cast<size_t>(y)] = static_cast<uint16_t>(last < 0 ? 0 : first);
    px->inkTo[static_cast<size_t>(y)] = static_cast<uint16_t>(last + 1);
    // The longest run of opaque pixels: a convex shape's row has one.
    int best = 0, bestFrom = 0, runFrom = 0;
    // The loop runs one step past the row so that an opaque run reaching the right edge is closed
    // and measured too.
    for (int x = 0; x <= px->width; ++x) {
      if (x < px->width && (row[x] >> 24) == 255) continue;
      if (x - runFrom > best) {
        best = x - runFrom;
        bestFrom = runFrom;
      }
      runFrom = x + 1;
    }
    px->solidFrom[static_cast<size_t>(y)] = static_cast<uint16_t>(bestFrom);
    px->solidTo[static_cast<size_t>(y)] = static_cast<uint16_t>(bestFrom + best);
  }
  ++_renders;
  // The 8 bytes a row are the four uint16_t run bounds.
  const size_t bytes = key.Bytes() + static_cast<size_t>(px->rows) * 8;
  e.pixels = std::move(px);
  e.bytes += bytes;
  _bytes += bytes;
  const ShapePixels* out = e.pixels.get();
  Trim();
  return out;
}

SDL_Texture* ShapeCache::Get(const ShapeKey& key) {
  if (key.width <= 0 || key.TextureRows() <= 0) return nullptr;
  // An entry that holds just the pixels is a miss here: the shape is rasterised again and the
  // texture joins that entry.
  if (auto it = _entries.find(key); it != _entries.end() && it->second->texture) {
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
  // The entry is made only once the texture exists, so a failure leaves no empty entry behind and
  // the next call tries again.
  Entry& e = Find(key);
  e.texture = std::move(texture);
  e.bytes += key.Bytes();
  _bytes += key.Bytes();
  SDL_Texture* out = e.texture.get();
  Trim();
  return out;
}

void ShapeCache::Trim() {
  // The newest entry stays even when it alone is over the byte bound: the
  // caller is about to draw it.
  while (_lru.size() > 1 && (_lru.size() > _limits.maxEntries || _bytes > _byteBound)) {
    _bytes -= _lru.back().bytes;
    // The map entry goes first, because the key is read from the list node that pop_back destroys.
    _entries.erase(_lru.back().key);
    _lru.pop_back();
  }
}

// The render count, the byte bound and the logged-once flag carry on unchanged.
void ShapeCache::Clear() {
  _entries.clear();
  _lru.clear();
  _bytes = 0;
}

}  // namespace tenfold
