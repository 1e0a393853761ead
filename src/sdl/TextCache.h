#pragma once
// Rendered lines of text, kept as textures and reused across frames.
//
// On the software renderer text is the expensive part of a frame, and colour
// modulation of a white texture costs about three times a plain blit, so each
// (text, pixel size, colour) is rendered once, in its final colour, and kept.
// Opacity (fades) is applied at draw time. The least recently used entries go
// when the cache holds more than its count or its bytes allow; the bytes are
// bounded for one pixel a design unit and scaled by the square of the pixels
// a unit covers (SetPixelScale), as the shapes' are.
//
// A texture keeps only the rows and columns the glyphs touch (a digit's line
// box is mostly empty): blending a fully transparent pixel changes nothing,
// and every pixel of the box costs a blend on the software renderer.
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "sdl/SdlHandles.h"

namespace tenfold {

class FontCache;

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;   // pixels of the line: its advance
  int height = 0;  // pixels: the font's line height
  // Where the texture (texWidth x texHeight, the inked part) lies in the
  // line's box, from its top left.
  int offsetX = 0;
  int offsetY = 0;
  int texWidth = 0;
  int texHeight = 0;
};

class TextCache {
 public:
  // At one pixel a unit a screen's texts take a few hundred KB.
  static constexpr size_t kDefaultMaxBytes = size_t{3} << 19;  // 1.5 MB

  TextCache(SDL_Renderer* renderer, FontCache& fonts, size_t capacity = 1024,
            size_t maxBytes = kDefaultMaxBytes);

  // One line of text (no line breaks) in an opaque colour; the alpha of the
  // colour is ignored. nullptr for the empty text or when rendering fails
  // (logged once per text).
  const TextTexture* Get(std::string_view utf8, int pixelSize, SDL_Color color);

  size_t Size() const { return _entries.size(); }
  size_t Capacity() const { return _capacity; }
  size_t Bytes() const { return _bytes; }
  size_t ByteBound() const { return _byteBound; }
  void SetPixelScale(float pixelsPerUnit);
  // How many textures were rendered so far (a cache hit renders none).
  int RenderCount() const { return _renders; }
  void Clear();

 private:
  struct Entry {
    std::string key;
    TexturePtr texture;
    TextTexture info;
  };
  static std::string Key(std::string_view utf8, int pixelSize, SDL_Color color);

  void Trim();

  SDL_Renderer* _renderer;
  FontCache& _fonts;
  size_t _capacity;
  size_t _maxBytes;
  size_t _byteBound;
  size_t _bytes = 0;
  int _renders = 0;
  std::list<Entry> _lru;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> _entries;
  std::unordered_map<std::string, bool> _failed;
};

}  // namespace tenfold
