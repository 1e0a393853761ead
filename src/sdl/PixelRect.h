#pragma once
// Pixel rect tests, inlined where a frame asks them of every item it draws
// (SDL's own are calls into the library).
#include <SDL.h>

namespace tenfold {

// As SDL_HasIntersection: two non-empty rects that share a pixel.
inline bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
         b.y < a.y + a.h;
}

}  // namespace tenfold
