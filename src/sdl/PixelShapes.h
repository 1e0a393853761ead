#pragma once
// Unrotated shapes drawn on whole pixels without triangles.
//
// A shape's rect is snapped to whole pixels (neighbours tile without seams
// and a scrolled cell reuses its texture). Then:
//   rect            SDL_RenderFillRect; a gradient becomes one fill per run
//                   of rows of equal colour
//   rounded rect    small ones: one cached texture; large ones: their top and
//   (and circle)    bottom caps come from one cached texture and the straight
//                   middle between them is filled as a rect, so a large
//                   panel costs a small texture and a fast fill
//   ellipse, ring   one cached texture of the whole shape
//   turned          a small solid rounded rect (or rect) turned about its
//                   centre (an effect's spinning pieces): one cached white
//                   texture of it at that turn, in steps of 1.4 degrees,
//                   tinted as it is drawn; triangles cost far more
// Opaque fills skip blending (OpaqueFill), and group opacity below 1 is the only use of
// alpha modulation (both several times slower on the software renderer).
// Shapes wholly outside the visible area (the renderer's clip) are skipped
// before any work.
//
// Occluder: the caller may say that an opaque shape drawn later in the frame
// will cover part of the next one (a panel over its own drop shadow). The
// next shape then leaves out the part under the occluder's solid interior:
// blending pixels that are painted over anyway is most of the cost of a
// layered shadow.
#include <SDL.h>

#include "engine/scene/Math2D.h"
#include "sdl/Fill.h"
#include "sdl/OpaqueFill.h"
#include "sdl/ShapeRaster.h"

namespace tenfold {

class ShapeCache;

// Where a rounded rect is surely opaque: the band between its top and bottom
// corners and the band between its left and right corners (pixels).
struct Occluder {
  SDL_Rect bands[2]{};
  bool active = false;
};

class PixelShapes {
 public:
  PixelShapes(SDL_Renderer* renderer, ShapeCache& cache);

  void SetVisibleArea(const SDL_Rect& pixels) { _visible = pixels; }
  // For the next shape call only; `clip` is where the occluder can paint.
  void SetOccluder(const Rect& px, float radiusPx, const SDL_Rect& clip);
  void ClearOccluder() { _occluder.active = false; }

  // `px` is the shape's rect in pixels (x, y top-left, y down). The shape
  // calls return false when the shape is too thin or too large to keep as a
  // texture: the caller draws it from triangles instead.
  void FillRect(const Rect& px, const Fill& fill);
  bool FillRoundedRect(const Rect& px, float radiusPx, const Fill& fill);
  bool FillEllipse(const Rect& px, const Fill& fill);
  bool FillRing(const Rect& px, float thicknessPx, const Fill& fill);
  // A rounded rect of width x height pixels centred at `centre`, turned by
  // `turn` radians (pixel space, y down). False for a gradient or a shape
  // whose box is over kMaxTurnedSide: the caller draws triangles.
  bool FillTurned(Vec2 centre, float width, float height, float radiusPx, float turn, const Fill& fill);
  // The pixels FillTurned would touch, and whether it would draw at all.
  static bool TurnedBox(Vec2 centre, float width, float height, float turn, SDL_Rect& box);
  static constexpr int kMaxTurnedSide = 96;
  // Bytes of the cached texture a (rounded) rect of w x h pixels is drawn
  // from: its caps alone when its straight middle is filled as rows, its
  // corners alone when its straight columns are too, 0 when it is all rows.
  // A texture over a quarter of the cache's bytes is not kept: such a shape
  // is drawn from triangles.
  static size_t RoundedTextureBytes(int w, int h, float radiusPx);

 private:
  // The fill as bytes: colours with their own alpha (what a cached texture
  // holds) and the group opacity (alpha modulation at draw time).
  struct Paint {
    SDL_Color bottom{0, 0, 0, 0};
    SDL_Color top{0, 0, 0, 0};
    Uint8 opacity = 0;
    bool solid = true;
  };
  static Paint ToPaint(const Fill& fill);
  bool Visible(const SDL_Rect& r) const;
  // Rows [rows.y, rows.y + rows.h) of a shape whose top row is shapeTop and
  // which is shapeHeight rows high.
  void FillRows(const SDL_Rect& rows, int shapeTop, int shapeHeight, const Paint& paint);
  void FillSolid(const SDL_Rect& r, SDL_Color c);
  // How a rounded rect of w x h pixels is drawn: `cap` rows and columns of
  // each corner, whether the rows between the caps and the columns between
  // the corners are plain fills, and the bytes of the texture of the rest.
  struct RoundedParts {
    int cap = 0;
    bool rows = false;
    bool columns = false;
    size_t bytes = 0;
  };
  static RoundedParts SplitRounded(int w, int h, float radiusPx);
  bool DrawRounded(const SDL_Rect& r, float radius, const Paint& paint);
  bool DrawWhole(const SDL_Rect& r, ShapeKind kind, int sizeQ, const Paint& paint);
  bool Cacheable(const ShapeKey& key) const;
  void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, Uint8 opacity);
  // The parts of r not under the occluder (r itself when there is none).
  int Uncovered(const SDL_Rect& r, SDL_Rect out[4]) const;

  // Pixels of straight middle below which a rounded rect is one texture.
  static constexpr int kMinSplitMiddle = 2048;

  SDL_Renderer* _renderer;
  ShapeCache& _cache;
  OpaqueFill _opaque;
  SDL_Rect _visible{0, 0, 0, 0};
  Occluder _occluder;
};

}  // namespace tenfold
