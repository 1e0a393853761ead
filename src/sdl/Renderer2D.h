#pragma once
// Shape and picture drawing on the SDL renderer, in design units.
//
// Every shape is given in a node's local space together with the matrix that
// maps it to design space (a node's world matrix), so rotated and scaled nodes
// draw correctly. Unrotated shapes, nearly all of a UI, take the pixel path
// (PixelShapes): snapped to whole pixels, plain fills plus shapes rasterised
// once into cached textures (ShapeCache). Rotated or unevenly scaled shapes
// become triangles for SDL_RenderGeometry, each with a one-pixel feathered
// rim (inner edge opaque, outer edge transparent): antialiasing that also
// works on the software renderer, and that the cached shapes match.
// Pictures that are not rotated take the fast blit path.
//
// Clipping: the design area is always the outer clip (nothing draws into the
// letterbox bars); PushClip intersects a design rect with it (scroll views).
#include <vector>

#include <SDL.h>

#include "engine/scene/Math2D.h"
#include "engine/scene/Rgba.h"
#include "sdl/Fill.h"
#include "sdl/PixelShapes.h"
#include "sdl/ShapeCache.h"
#include "sdl/Viewport.h"

namespace tenfold {

class Renderer2D {
 public:
  explicit Renderer2D(SDL_Renderer* renderer, ShapeCacheLimits shapeLimits = {});

  SDL_Renderer* Sdl() const { return _renderer; }
  // Also resets the clip to the design area.
  void SetViewport(const Viewport& viewport);
  const Viewport& GetViewport() const { return _viewport; }

  void FillRect(const Affine2& toWorld, const Rect& local, const Fill& fill);
  void FillRoundedRect(const Affine2& toWorld, const Rect& local, float radius, const Fill& fill);
  void FillEllipse(const Affine2& toWorld, const Rect& local, const Fill& fill);
  // An ellipse outline of the given thickness (local units), drawn inwards.
  void FillRing(const Affine2& toWorld, const Rect& local, float thickness, const Fill& fill);
  // The texture stretched over the local rect; uv selects a part of it in
  // 0..1 texture coordinates (nullptr: all of it, v downwards).
  void DrawTexture(SDL_Texture* texture, const Affine2& toWorld, const Rect& local, Rgba tint,
                   const Rect* uv = nullptr);

  // Design-space convenience.
  void FillRect(const Rect& design, const Fill& fill) { FillRect(Affine2{}, design, fill); }

  // Clip stack in design units; each push intersects with the clip in force.
  void PushClip(const Rect& design);
  void PopClip();
  // Replaces the whole stack: one clip (intersected with the design area),
  // or none (the design area).
  void SetClip(const Rect* design);
  Rect CurrentClip() const;

  // An outer clip in pixels over everything else (the part of the window a
  // frame redraws); nullptr: none.
  void SetDamage(const SDL_Rect* pixels);

  // Pixels a shape or texture drawn over `local` may touch: its box, one
  // pixel wider for rims and rounding. Not clipped.
  SDL_Rect PixelBounds(const Affine2& toWorld, const Rect& local) const;
  // The clip as pixels (the design area when nullptr), as draws use it.
  SDL_Rect ClipPixelsOf(const Rect* design) const;
  // Whether a draw cut by a clip gives exactly the pixels of the whole draw
  // there: true for the pixel path and plain blits, false for triangles and
  // scaled pictures (which resample from where the cut begins).
  enum class ShapeCall { Rect, RoundedRect, Ellipse, Ring };
  bool ExactUnderClip(ShapeCall shape, const Affine2& toWorld, const Rect& local, float radius,
                      float thickness, bool solid = true) const;
  bool ExactUnderClip(SDL_Texture* texture, const Affine2& toWorld, const Rect& local) const;
  // The whole pixels an unrotated (rounded) rect is drawn on, and its corner
  // radius in pixels; false when it is not drawn on whole pixels.
  bool PixelShape(const Affine2& toWorld, const Rect& local, float radius, SDL_Rect& px,
                  float& radiusPx) const;

  // Says that an opaque (rounded) rect drawn later this frame, within the
  // given clip (design units; nullptr: the design area), will cover part of
  // the next shape, which may leave that part out. Holds for one shape call.
  void SetOccluder(const Affine2& toWorld, const Rect& local, float radius, const Rect* clip);

  // Pixels per local unit along the y axis of a node's matrix: the scale at
  // which its text should be rendered to be sharp.
  float PixelScale(const Affine2& toWorld) const;

  // The pixel path with its cached shapes is on by default; off, every shape
  // is drawn from triangles (tests compare the two).
  void SetShapeCaching(bool on) { _shapeCaching = on; }
  bool ShapeCaching() const { return _shapeCaching; }
  const ShapeCache& Shapes() const { return _shapes; }

  // Triangles submitted since the last ResetStats (for benchmarks).
  int TriangleCount() const { return _triangles; }
  void ResetStats() { _triangles = 0; }

 private:
  void ApplyClip();
  SDL_Rect ClipPixels(const Rect& design) const;
  // The pixel-space matrix maps local space without rotation or mirroring
  // (y flips, as design space is y up): the pixel path can draw it.
  bool Unrotated(const Affine2& m) const;
  // Same scale along both axes (round corners stay round).
  bool EvenlyScaled(const Affine2& m) const;
  // A turned, evenly scaled, unsheared pixel-space matrix: the pixel path
  // draws small solid shapes under it from turned textures. Gives the
  // pixels per unit and the turn (radians, y down).
  bool Turned(const Affine2& m, float& scale, float& turn) const;
  // The turned texture's place for a (rounded) rect under m; false when the
  // shape is not drawn that way.
  bool TurnedPlace(const Affine2& m, const Rect& local, Vec2& centre, float& w, float& h, float& turn) const;
  static Rect PixelRect(const Affine2& m, const Rect& local);
  // The source and destination of an unrotated texture draw in whole pixels.
  static void BlitRects(SDL_Texture* texture, const Rect& px, const Rect& uv, SDL_Rect& src, SDL_Rect& dst);
  void GeometryRoundedRect(const Affine2& m, const Rect& local, float radius, const Fill& fill);
  void GeometryEllipse(const Affine2& m, const Rect& local, const Fill& fill);
  int SegmentsFor(float pixelRadius) const;
  // Outline of a (rounded) rect or ellipse in local units.
  void LocalOutline(const Affine2& m, const Rect& local, float radius, std::vector<Vec2>& out) const;
  void LocalEllipse(const Affine2& m, const Rect& local, int segments, std::vector<Vec2>& out) const;
  // Local points to pixels, with the fill's colour at each point's height.
  void ToPixels(const Affine2& m, const Rect& local, const Fill& fill, const std::vector<Vec2>& pts,
                std::vector<SDL_FPoint>& px, std::vector<SDL_Color>& cols) const;
  void FillConvex(const std::vector<SDL_FPoint>& pts, const std::vector<SDL_Color>& cols);
  void FillBand(const std::vector<SDL_FPoint>& outer, const std::vector<SDL_Color>& outerCols,
                const std::vector<SDL_FPoint>& inner, const std::vector<SDL_Color>& innerCols);
  void Submit();

  SDL_Renderer* _renderer;
  ShapeCache _shapes;
  PixelShapes _pixel;
  bool _shapeCaching = true;
  Viewport _viewport;
  std::vector<Rect> _clips;  // design units, already intersected
  SDL_Rect _appliedClip{0, 0, 0, 0};
  SDL_Rect _damage{0, 0, 0, 0};
  bool _hasDamage = false;
  bool _clipApplied = false;
  std::vector<SDL_Vertex> _verts;
  std::vector<int> _indices;
  std::vector<Vec2> _local, _local2;
  std::vector<SDL_FPoint> _px, _px2, _normals, _normals2;
  std::vector<SDL_Color> _cols, _cols2;
  int _triangles = 0;
};

// Float colour to bytes, with the extra alpha factor folded in.
SDL_Color ToSdlColor(Rgba c, float alphaFactor = 1.f);

}  // namespace tenfold
