#pragma once
// Opaque rects filled the fastest way the renderer offers.
//
// SDL's software fill writes rows longer than 63 bytes with streaming
// stores, which cost about 300 ns a row when the target is in the cache, as
// it is mid-frame: a 62-pixel tile takes ~20 us, five times what a blit of
// the same size takes. On the software renderer a rect of middling width is
// therefore drawn as a one-pixel texture of its colour, stretched (nearest
// neighbour, no blending: a plain row copy). Narrow rects (the fill's
// short-row path) and wide ones (long rows stream well) stay fills, and
// other renderers always fill.
#include <cstdint>
#include <unordered_map>

#include "sdl/SdlHandles.h"

namespace tenfold {

class OpaqueFill {
 public:
  explicit OpaqueFill(SDL_Renderer* renderer);

  // r must lie inside the renderer's clip (a stretched blit that SDL clips
  // would be cut in proportion to its one-pixel source).
  void Fill(const SDL_Rect& r, SDL_Color c);

  bool Stretches() const { return _stretch; }
  // Widths (pixels) drawn as stretched pixels on the software renderer.
  static constexpr int kMinStretchWidth = 17;
  static constexpr int kMaxStretchWidth = 511;

 private:
  SDL_Texture* Dot(SDL_Color c);

  SDL_Renderer* _renderer;
  bool _stretch = false;
  // One texture per colour; a frame uses a few dozen colours.
  std::unordered_map<uint32_t, TexturePtr> _dots;
  static constexpr size_t kMaxDots = 512;
};

}  // namespace tenfold
