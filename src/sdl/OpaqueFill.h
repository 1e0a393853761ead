#pragma once
// Opaque rects filled the fastest way the renderer offers.
//
// SDL's software fill writes rows longer than 63 bytes with streaming
// stores, which cost about 300 ns a row when the target is in the cache, as
// it is mid-frame, and leave the rows out of the cache for the blends drawn
// over them next. On the software renderer a rect of some size is therefore
// written straight into the window's pixels, after the draws queued before
// it (ordinary stores: a scrolled board's face at 1.5 pixels a unit spent a
// third of its frame in SDL's fill); a smaller one of middling width is
// drawn as a one-pixel texture of its colour, stretched (nearest neighbour,
// no blending). Narrow rects (the fill's short-row path) stay fills, and
// other renderers always fill. Writing the pixels is checked once at start:
// where the renderer turns out not to draw into the window's surface, the
// rects go through SDL.
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "sdl/SdlHandles.h"

namespace tenfold {

class OpaqueFill {
 public:
  explicit OpaqueFill(SDL_Renderer* renderer);

  // r must lie inside the renderer's clip (a stretched blit that SDL clips
  // would be cut in proportion to its one-pixel source).
  void Fill(const SDL_Rect& r, SDL_Color c);
  // Rows of their own colours (a gradient), written straight in one go;
  // false when the renderer's pixels cannot be written (then fill them).
  bool WriteRows(const SDL_Rect& r, const std::function<SDL_Color(int y)>& colourOfRow);

  bool Stretches() const { return _stretch; }
  bool WritesPixels() const { return _direct; }
  // Widths (pixels) drawn as stretched pixels on the software renderer.
  static constexpr int kMinStretchWidth = 17;
  static constexpr int kMaxStretchWidth = 511;
  // Pixels from which a rect of at least kMinStretchWidth is written straight.
  static constexpr int kMinDirectPixels = 2048;

 private:
  SDL_Texture* Dot(SDL_Color c);
  // The window's pixels, with every queued draw done; nullptr when the
  // renderer draws elsewhere (a target texture).
  SDL_Surface* Pixels();
  bool Write(const SDL_Rect& r, SDL_Color c);
  bool CheckWrites();

  SDL_Renderer* _renderer;
  bool _stretch = false;
  bool _direct = false;
  // One texture per colour; a frame uses a few dozen colours.
  std::unordered_map<uint32_t, TexturePtr> _dots;
  static constexpr size_t kMaxDots = 512;
};

}  // namespace tenfold
