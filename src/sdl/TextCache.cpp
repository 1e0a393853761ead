/*
 * Serves rendered lines of text from a least-recently-used list, with a map from key to list
 * position for lookup. A hit in Get moves its entry to the front; a miss renders the line, crops
 * it to its visible pixels, uploads it and lets Trim evict from the back. The list, the map and
 * the byte count must change together. A pointer from Get lasts only until its entry is evicted or
 * Clear runs.
 */
#include "sdl/TextCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "sdl/FontCache.h"

namespace tenfold {

namespace {

// The smallest rect holding every pixel of the surface that is not fully
// transparent (32-bit pixels with alpha); empty when there is none.
SDL_Rect InkBounds(SDL_Surface* s) {
  if (s->format->BytesPerPixel != 4 || !s->format->Amask) return {0, 0, s->w, s->h};
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  // Starts inside out, so the first inked pixel sets all four bounds and x1 stays -1 if there is
  // none. Ink in columns 3 to 7 gives x 3 and width 5.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  const Uint32 amask = s->format->Amask;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if (!(row[x] & amask)) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (x1 < 0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

namespace {
size_t TextureBytes(const TextTexture& t) {
  return static_cast<size_t>(t.texWidth) * static_cast<size_t>(t.texHeight) * 4;
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontCache& fonts, size_t capacity, size_t maxBytes)
    : _renderer(renderer),
      _fonts(fonts),
      _capacity(std::max<size_t>(capacity, 1)),
      _maxBytes(maxBytes),
      _byteBound(maxBytes) {}

void TextCache::SetPixelScale(float pixelsPerUnit) {
  // Scaled from the original limit, so repeated calls do not compound: a scale of 2 allows four
  // times the bytes, and a scale below 1 keeps the limit as given.
  const double area = std::max(1.0, static_cast<double>(pixelsPerUnit) * pixelsPerUnit);
  _byteBound = static_cast<size_t>(static_cast<double>(_maxBytes) * area);
  Trim();
}

void TextCache::Trim() {
  // The newest entry stays even over the bound: its caller is about to draw it.
  while (_lru.size() > 1 && (_lru.size() > _capacity || _bytes > _byteBound)) {
    _bytes -= TextureBytes(_lru.back().info);
    // The map is erased first because the key is read from the list entry that the next line
    // destroys.
    _entries.erase(_lru.back().key);
    _lru.pop_back();
  }
}

// Unambiguous even if the text holds '#': the size ends at the first one and the colour is exactly
// three raw bytes.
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
    // Splicing relinks the node without moving it, so stored iterators and pointers handed out
    // earlier stay valid.
    _lru.splice(_lru.begin(), _lru, it->second);
    return &it->second->info;
  }
  if (_failed.count(key)) return nullptr;

  TTF_Font* font = _fonts.GetFor(utf8, pixelSize);
  const std::string text(utf8);
  SurfacePtr surface(font ? TTF_RenderUTF8_Blended(font, text.c_str(), color) : nullptr);
  const SDL_Rect ink = surface ? InkBounds(surface.get()) : SDL_Rect{0, 0, 0, 0};
  TexturePtr texture;
  if (surface && ink.w > 0) {
    SurfacePtr trimmed(SDL_CreateRGBSurfaceWithFormat(0, ink.w, ink.h, 32, surface->format->format));
    // Copies colour and alpha unchanged; blending onto the transparent target would darken the
    // soft glyph edges.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    if (trimmed && SDL_BlitSurface(surface.get(), &ink, trimmed.get(), nullptr) == 0)
      texture.reset(SDL_CreateTextureFromSurface(_renderer, trimmed.get()));
  } else if (surface) {
    // Only spaces: a line that draws nothing, kept as a one-pixel texture.
    SurfacePtr blank(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    if (blank) texture.reset(SDL_CreateTextureFromSurface(_renderer, blank.get()));
  }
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
  // Width and height are the full line box, while the last four values place the cropped texture
  // in it. Blank text has no ink, so its size is raised to the one-pixel texture's.
  e.info = {texture.get(), surface->w, surface->h, ink.x, ink.y, std::max(ink.w, 1), std::max(ink.h, 1)};
  e.texture = std::move(texture);
  _bytes += TextureBytes(e.info);
  _lru.push_front(std::move(e));
  _entries.emplace(std::move(key), _lru.begin());
  Trim();
  return &_lru.front().info;
}

void TextCache::Clear() {
  _entries.clear();
  _lru.clear();
  _bytes = 0;
  _failed.clear();
}

}  // namespace tenfold
