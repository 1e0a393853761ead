#pragma once
// The hash of what a graphic looks like and where it goes: the frame's
// signature and each graphic's item in the partial redraw are made of it.
// Everything that decides a graphic's pixels goes in; two equal hashes mean
// the same pixels.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "engine/scene/Image.h"
#include "engine/scene/SceneWalk.h"
#include "engine/scene/Text.h"
#include "sdl/TextureCache.h"

namespace tenfold {

// A 64-bit running hash; cheap per word, and a frame feeds it a few
// thousand words.
struct LooksHasher {
  uint64_t h = 0x9E3779B97F4A7C15ull;
  void Word(uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xFF51AFD7ED558CCDull;
  }
  void Float(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    Word(bits);
  }
  void Text(const std::string& s) { Word(std::hash<std::string>{}(s)); }
  void Colour(const Rgba& c) {
    Float(c.r);
    Float(c.g);
    Float(c.b);
    Float(c.a);
  }
  void Matrix(const Affine2& m) {
    for (float f : {m.a, m.b, m.c, m.d, m.tx, m.ty}) Float(f);
  }
  void Box(const Rect& r) {
    for (float f : {r.x, r.y, r.w, r.h}) Float(f);
  }
};

inline void HashImage(LooksHasher& h, const Image& image, TextureCache& textures) {
  h.Word(1);
  h.Colour(image.color);
  h.Word(static_cast<uint64_t>(image.shape) | (image.preserveAspect ? 0x100u : 0u) |
         (image.gradient ? 0x200u : 0u));
  h.Float(image.radius);
  h.Float(image.thickness);
  if (image.gradient) {
    h.Colour(image.gradient->topColor);
    h.Colour(image.gradient->bottomColor);
  }
  // The texture itself, not its name: a theme may map one name to
  // another picture.
  if (!image.sprite.empty()) h.Word(reinterpret_cast<uintptr_t>(textures.Get(image.sprite)));
}

inline void HashText(LooksHasher& h, const Text& text) {
  h.Word(2);
  h.Text(text.text);
  h.Colour(text.color);
  h.Word(static_cast<uint64_t>(text.fontSize) << 8 | static_cast<uint64_t>(text.alignment) << 1 |
         (text.wrap ? 1u : 0u));
  if (text.hasOutline) h.Colour(text.outlineColor);
}

inline void HashPlacement(LooksHasher& h, const WalkState& state) {
  h.Matrix(state.world);
  h.Box(state.rect);
  h.Float(state.alpha);
  if (state.hasClip) h.Box(state.clip);
}

}  // namespace tenfold
