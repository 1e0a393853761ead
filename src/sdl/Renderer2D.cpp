/*
 * Draws shapes and textures by joining the node's matrix with the viewport's design-to-pixel
 * matrix and choosing a path from the result. A shape whose matrix allows it goes to PixelShapes
 * first; if it is refused there, its outline is built in local units, mapped to coloured pixel
 * points and sent as feathered triangles by Submit. The point, colour, vertex and index vectors
 * are members reused from shape to shape, so one shape is finished before the next begins. Clip
 * changes all end in ApplyClip, and SetViewport has to come before drawing because matrices and
 * clips are derived from the viewport.
 */
#include "sdl/Renderer2D.h"

#include <algorithm>
#include <cmath>

namespace tenfold {
namespace {

constexpr float kPi = 3.14159265358979f;

// Rounds half away from zero as lround does, without its call (a frame
// converts a few thousand colours); a NaN gives 0, as lround's does.
Uint8 ToByte(float v) {
  const float x = std::clamp(v, 0.f, 1.f) * 255.f;
  // Written as a negated test so that a NaN, which clamp lets through, ends here too; casting it
  // to int would be undefined.
  if (!(x > 0.f)) return 0;
  const int whole = static_cast<int>(x);
  // 0.5 becomes 127.5, whole is 127, and the half rounds up to 128. 1 becomes exactly 255 with
  // nothing left over, so the result cannot pass 255.
  return static_cast<Uint8>(x - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole);  // the difference is exact
}

// Signed area (pixels, y down) of an outline.
float SignedArea(const std::vector<SDL_FPoint>& p) {
  // Shoelace sum over each edge, the last one closing the outline. The square (0,0), (1,0), (1,1),
  // (0,1) gives 0 + 1 + 1 + 0, halved to +1: clockwise on a y-down screen is positive.
  float a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const auto& q = p[i];
    const auto& r = p[(i + 1) % n];
    a += q.x * r.y - r.x * q.y;
  }
  return a * 0.5f;
}

// Outward offset direction per vertex (a miter, at most twice the normal), in pixels.
void Normals(const std::vector<SDL_FPoint>& p, std::vector<SDL_FPoint>& out) {
  const size_t n = p.size();
  out.resize(n);
  // Keeps the offsets pointing outwards for either winding. The y flip from design space to
  // pixels, or a mirrored node, reverses the order in which the points run.
  const float sign = SignedArea(p) >= 0 ? 1.f : -1.f;
  auto edgeNormal = [&](const SDL_FPoint& a, const SDL_FPoint& b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len < 1e-6f) return SDL_FPoint{0, 0};
    // For a positive-area outline (clockwise on screen) the outward normal is (dy, -dx).
    return SDL_FPoint{sign * dy / len, -sign * dx / len};
  };
  for (size_t i = 0; i < n; ++i) {
    SDL_FPoint n1 = edgeNormal(p[(i + n - 1) % n], p[i]);
    SDL_FPoint n2 = edgeNormal(p[i], p[(i + 1) % n]);
    // Points can coincide where two corner arcs meet, as when the radius is half the side. The
    // empty edge has no normal, so the vertex borrows that of its other edge.
    if (n1.x == 0 && n1.y == 0) n1 = n2;
    if (n2.x == 0 && n2.y == 0) n2 = n1;
    float mx = n1.x + n2.x, my = n1.y + n2.y;
    const float ml = std::sqrt(mx * mx + my * my);
    // Opposite normals, where the outline folds back on itself, cancel out and leave no mean
    // direction to normalise.
    if (ml < 1e-6f) {
      out[i] = n1;
      continue;
    }
    mx /= ml;
    my /= ml;
    // Dividing by the cosine of the half angle moves both edges by the full distance. At a square
    // corner the cosine is 0.707 and the offset is (1, -1) rather than (0.707, -0.707). The floor
    // of 0.5 is what limits the length to 2.
    const float cosHalf = std::max(mx * n1.x + my * n1.y, 0.5f);
    out[i] = {mx / cosHalf, my / cosHalf};
  }
}

// Keeps red, green and blue, so a rim fades out in its own colour instead of darkening towards
// black.
SDL_Color Transparent(SDL_Color c) {
  c.a = 0;
  return c;
}

// The occluder hint is good for one shape call, whichever way it returns.
struct OccluderReset {
  explicit OccluderReset(PixelShapes& p) : pixel(p) {}
  PixelShapes& pixel;
  ~OccluderReset() { pixel.ClearOccluder(); }
};

}  // namespace

SDL_Color ToSdlColor(Rgba c, float alphaFactor) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a * alphaFactor)};
}

// PixelShapes keeps a reference to the cache, so `_shapes` must stay declared before `_pixel` in
// the class.
Renderer2D::Renderer2D(SDL_Renderer* renderer, ShapeCacheLimits shapeLimits)
    : _renderer(renderer), _shapes(renderer, shapeLimits), _pixel(renderer, _shapes) {}

void Renderer2D::SetViewport(const Viewport& viewport) {
  _viewport = viewport;
  _shapes.SetPixelScale(viewport.scale);
  _clips.clear();
  // Forces ApplyClip to send the clip to SDL even if it equals the last one sent.
  _clipApplied = false;
  ApplyClip();
}

void Renderer2D::PushClip(const Rect& design) {
  _clips.push_back(Rect::Intersect(CurrentClip(), design));
  ApplyClip();
}

void Renderer2D::PopClip() {
  // Each entry is already intersected with those below it, so dropping the top one restores the
  // earlier clip. A pop on an empty stack leaves the design area in force.
  if (!_clips.empty()) _clips.pop_back();
  ApplyClip();
}

void Renderer2D::SetClip(const Rect* design) {
  _clips.clear();
  // With the stack just emptied, CurrentClip gives the design area here.
  if (design) _clips.push_back(Rect::Intersect(CurrentClip(), *design));
  ApplyClip();
}

Rect Renderer2D::CurrentClip() const {
  if (!_clips.empty()) return _clips.back();
  return {0, 0, _viewport.designWidth, _viewport.designHeight};
}

SDL_Rect Renderer2D::ClipPixels(const Rect& design) const {
  const Rect px = _viewport.DesignRectToPixels(design);
  // The 0.001 slack absorbs float error at edges meant to lie on a pixel boundary: a left edge at
  // 10.9995 starts at 11, not 10, and a right edge at 20.0004 ends at 20, not 21. Other edges
  // round outwards, so partly covered pixels stay inside the clip.
  const int x0 = static_cast<int>(std::floor(px.x + 0.001f));
  const int y0 = static_cast<int>(std::floor(px.y + 0.001f));
  const int x1 = static_cast<int>(std::ceil(px.x + px.w - 0.001f));
  const int y1 = static_cast<int>(std::ceil(px.y + px.h - 0.001f));
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};  // nothing visible: clip everything away
  return r;
}

void Renderer2D::SetDamage(const SDL_Rect* pixels) {
  _hasDamage = pixels != nullptr;
  if (pixels) _damage = *pixels;
  ApplyClip();
}

void Renderer2D::SetOccluder(const Affine2& toWorld, const Rect& local, float radius, const Rect* clip) {
  const Affine2 m = _viewport.DesignToPixelMatrix() * toWorld;
  if (!Unrotated(m) || !EvenlyScaled(m) || local.w <= 0 || local.h <= 0) return;
  const Rect area{0, 0, _viewport.designWidth, _viewport.designHeight};
  // The radius is held between 0 and half the shorter side, then scaled by m.a, which serves for
  // both axes after the EvenlyScaled test.
  const float r = std::clamp(std::min({radius, local.w * 0.5f, local.h * 0.5f}), 0.f, 1e9f);
  _pixel.SetOccluder(PixelRect(m, local), r * m.a, ClipPixels(clip ? Rect::Intersect(area, *clip) : area));
}

void Renderer2D::ApplyClip() {
  SDL_Rect r = ClipPixels(CurrentClip());
  // A clip and a damage rect that do not meet get the same off-screen pixel as an empty clip.
  if (_hasDamage && !SDL_IntersectRect(&r, &_damage, &r)) r = {-2, -2, 1, 1};
  // Many nodes share one clip; only talk to SDL when it changes.
  if (_clipApplied && SDL_RectEquals(&r, &_appliedClip)) return;
  SDL_RenderSetClipRect(_renderer, &r);
  // PixelShapes skips shapes outside this rect, so it must change together with SDL's clip.
  _pixel.SetVisibleArea(r);
  _appliedClip = r;
  _clipApplied = true;
}

float Renderer2D::PixelScale(const Affine2& toWorld) const {
  return (_viewport.DesignToPixelMatrix() * toWorld).ScaleFactors().y;
}

int Renderer2D::SegmentsFor(float pixelRadius) const {
  // About one segment per 3 pixels of arc keeps curves smooth at any size.
  const int n = static_cast<int>(std::ceil(2 * kPi * pixelRadius / 3.f));
  // A radius of 20 pixels gives 41.9, so 42 segments. From a radius of about 77 the upper bound
  // holds and segments grow longer than 3 pixels.
  return std::clamp(n, 12, 160);
}

void Renderer2D::LocalOutline(const Affine2& m, const Rect& local, float radius,
                              std::vector<Vec2>& out) const {
  out.clear();
  const float r = std::min({radius, local.w * 0.5f, local.h * 0.5f});
  if (r <= 0.f) {
    out.insert(out.end(), {{local.xMin(), local.yMin()},
                           {local.xMax(), local.yMin()},
                           {local.xMax(), local.yMax()},
                           {local.xMin(), local.yMax()}});
    return;
  }
  const Vec2 sf = m.ScaleFactors();
  // Segments are chosen by the radius in pixels, on the larger scale, though the points stay in
  // local units. 42 segments give 10 per corner, and each corner adds 11 points because both ends
  // of its arc are included.
  const int perCorner = std::max(3, SegmentsFor(r * std::max(sf.x, sf.y)) / 4);
  const Vec2 centres[4] = {{local.xMax() - r, local.yMin() + r},
                           {local.xMax() - r, local.yMax() - r},
                           {local.xMin() + r, local.yMax() - r},
                           {local.xMin() + r, local.yMin() + r}};
  // Matches the order of `centres`: the first arc sweeps from (xMax - r, yMin) to (xMax, yMin +
  // r). The arcs follow one another round the outline, so the straight sides arise from joining
  // one arc's end to the next one's start.
  const float start[4] = {-kPi / 2, 0, kPi / 2, kPi};
  for (int c = 0; c < 4; ++c) {
    for (int k = 0; k <= perCorner; ++k) {
      const float a = start[c] + (kPi / 2) * k / perCorner;
      out.push_back({centres[c].x + r * std::cos(a), centres[c].y + r * std::sin(a)});
    }
  }
}

void Renderer2D::LocalEllipse(const Affine2& m, const Rect& local, int segments,
                              std::vector<Vec2>& out) const {
  out.clear();
  // A count of 0 asks for one chosen from the larger half axis in pixels; a positive count is used
  // as given.
  if (segments <= 0) {
    const Vec2 sf = m.ScaleFactors();
    segments = SegmentsFor(std::max(local.w * sf.x, local.h * sf.y) * 0.5f);
  }
  const Vec2 c = local.Center();
  for (int k = 0; k < segments; ++k) {
    const float a = 2 * kPi * k / segments;
    out.push_back({c.x + local.w * 0.5f * std::cos(a), c.y + local.h * 0.5f * std::sin(a)});
  }
}

void Renderer2D::ToPixels(const Affine2& m, const Rect& local, const Fill& fill, const std::vector<Vec2>& pts,
                          std::vector<SDL_FPoint>& px, std::vector<SDL_Color>& cols) const {
  px.clear();
  cols.clear();
  const bool gradient = !(fill.bottom == fill.top);
  const SDL_Color solid = ToSdlColor(fill.bottom, fill.opacity);
  for (const Vec2& p : pts) {
    const Vec2 q = m.Apply(p);
    px.push_back({q.x, q.y});
    if (!gradient) {
      cols.push_back(solid);
    } else {
      // Measured in local space before the matrix, so a gradient turns with its shape: 0 at yMin
      // is the bottom colour, 1 at yMax the top one.
      const float t = local.h > 0 ? std::clamp((p.y - local.yMin()) / local.h, 0.f, 1.f) : 0.f;
      cols.push_back(ToSdlColor(Rgba::Lerp(fill.bottom, fill.top, t), fill.opacity));
    }
  }
}

void Renderer2D::FillConvex(const std::vector<SDL_FPoint>& pts, const std::vector<SDL_Color>& cols) {
  const int n = static_cast<int>(pts.size());
  if (n < 3) return;
  Normals(pts, _normals);
  const int base = static_cast<int>(_verts.size());
  for (int i = 0; i < n; ++i) {
    const SDL_FPoint nr = _normals[i];
    // Each point becomes two vertices half a pixel either side of the edge: even offsets from
    // `base` are solid, odd ones clear.
    _verts.push_back({{pts[i].x - nr.x * 0.5f, pts[i].y - nr.y * 0.5f}, cols[i], {0, 0}});
    _verts.push_back({{pts[i].x + nr.x * 0.5f, pts[i].y + nr.y * 0.5f}, Transparent(cols[i]), {0, 0}});
  }
  // A fan over the solid vertices, which fills correctly only for a convex outline. Four points
  // give the triangles 0, 2, 4 and 0, 4, 6, counted from `base`.
  for (int i = 1; i + 1 < n; ++i) _indices.insert(_indices.end(), {base, base + 2 * i, base + 2 * (i + 1)});
  for (int i = 0; i < n; ++i) {  // the feathered rim: a one-pixel fade from opaque to clear
    const int a = base + 2 * i, b = base + 2 * ((i + 1) % n);
    _indices.insert(_indices.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
  Submit();
}

void Renderer2D::FillBand(const std::vector<SDL_FPoint>& outer, const std::vector<SDL_Color>& outerCols,
                          const std::vector<SDL_FPoint>& inner, const std::vector<SDL_Color>& innerCols) {
  const int n = static_cast<int>(outer.size());
  if (n < 3 || inner.size() != outer.size()) return;
  Normals(outer, _normals);
  Normals(inner, _normals2);
  const int base = static_cast<int>(_verts.size());
  for (int i = 0; i < n; ++i) {  // per step: outer rim, outer solid, inner solid, inner rim
    const SDL_FPoint no = _normals[i], ni = _normals2[i];
    _verts.push_back(
        {{outer[i].x + no.x * 0.5f, outer[i].y + no.y * 0.5f}, Transparent(outerCols[i]), {0, 0}});
    _verts.push_back({{outer[i].x - no.x * 0.5f, outer[i].y - no.y * 0.5f}, outerCols[i], {0, 0}});
    // The inner outline's normals point away from the hole and into the band, so here the solid
    // vertex lies on the plus side and the clear one on the minus side.
    _verts.push_back({{inner[i].x + ni.x * 0.5f, inner[i].y + ni.y * 0.5f}, innerCols[i], {0, 0}});
    _verts.push_back(
        {{inner[i].x - ni.x * 0.5f, inner[i].y - ni.y * 0.5f}, Transparent(innerCols[i]), {0, 0}});
  }
  for (int i = 0; i < n; ++i) {
    const int a = base + 4 * i, b = base + 4 * ((i + 1) % n);
    // Three strips join the four vertices of one step to those of the next: outer fade, solid
    // body, inner fade. That is six triangles a step.
    for (int k = 0; k < 3; ++k)
      _indices.insert(_indices.end(), {a + k, a + k + 1, b + k + 1, a + k, b + k + 1, b + k});
  }
  Submit();
}

void Renderer2D::Submit() {
  if (_indices.empty()) return;
  SDL_RenderGeometry(_renderer, nullptr, _verts.data(), static_cast<int>(_verts.size()), _indices.data(),
                     static_cast<int>(_indices.size()));
  _triangles += static_cast<int>(_indices.size() / 3);
  // The next shape appends to these vectors, so anything left here would be drawn again with it.
  _verts.clear();
  _indices.clear();
}

bool Renderer2D::Unrotated(const Affine2& m) const {
  // Switching shape caching off makes this false for every matrix, which is how all shapes end up
  // as triangles.
  return _shapeCaching && std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f && m.a > 0 && m.d < 0;
}

bool Renderer2D::EvenlyScaled(const Affine2& m) const {
  // d is negative because y flips, so equal scales add up to 0. With a = 2, d = -1.99 passes and d
  // = -1.97 does not.
  return std::fabs(m.a + m.d) <= 0.01f * m.a;
}

bool Renderer2D::Turned(const Affine2& m, float& scale, float& turn) const {
  if (!_shapeCaching) return false;
  const float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
  // Both axes must be equally long within 1% and nearly perpendicular, which rules out shear. A
  // mirrored matrix passes too: a rounded rect is symmetric, so the turn alone still describes it.
  if (sx <= 0.f || std::fabs(sx - sy) > 0.01f * sx || std::fabs(m.a * m.c + m.b * m.d) > 1e-3f * sx * sy)
    return false;
  scale = sx;
  turn = std::atan2(m.b, m.a);
  return true;
}

bool Renderer2D::TurnedPlace(const Affine2& m, const Rect& local, Vec2& centre, float& w, float& h,
                             float& turn) const {
  float scale = 0.f;
  if (Unrotated(m) || !Turned(m, scale, turn)) return false;
  centre = m.Apply(local.Center());
  w = local.w * scale;
  h = local.h * scale;
  SDL_Rect box;
  // Only the yes or no is wanted here; the box itself is dropped.
  return PixelShapes::TurnedBox(centre, w, h, turn, box);
}

Rect Renderer2D::PixelRect(const Affine2& m, const Rect& local) {
  // Local yMax is the top edge on screen. Valid only for an unrotated matrix, where d is negative
  // and the height comes out positive: 10 units at d = -2 are 20 pixels.
  const Vec2 tl = m.Apply({local.xMin(), local.yMax()});
  return {tl.x, tl.y, local.w * m.a, local.h * -m.d};
}

void Renderer2D::BlitRects(SDL_Texture* texture, const Rect& px, const Rect& uv, SDL_Rect& src,
                           SDL_Rect& dst) {
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  src = {static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround(uv.y * th)),
         static_cast<int>(std::lround(uv.w * tw)), static_cast<int>(std::lround(uv.h * th))};
  // Whole pixels: the software renderer truncates fractional rects, and a
  // size off by a hair turns a plain blit into a slow, blurry scaled one.
  auto span = [](float from, float length, int natural, int& start, int& size) {
    start = static_cast<int>(std::lround(from));
    // A length of 31.7 for a 32-texel source stays 32, an unscaled copy. Otherwise the far edge is
    // rounded, not the length: from 10.4 with length 40.2, the start is 10, the end 51 and the
    // size 41, so pictures sharing an edge meet without a gap.
    size = std::fabs(length - static_cast<float>(natural)) < 0.5f
               ? natural
               : static_cast<int>(std::lround(from + length)) - start;
  };
  dst = {0, 0, 0, 0};
  span(px.x, px.w, src.w, dst.x, dst.w);
  span(px.y, px.h, src.h, dst.y, dst.h);
}

void Renderer2D::FillRect(const Affine2& toWorld, const Rect& local, const Fill& fill) {
  const OccluderReset once(_pixel);
  if (local.w <= 0 || local.h <= 0 || fill.Invisible()) return;
  const Affine2 m = _viewport.DesignToPixelMatrix() * toWorld;
  if (Unrotated(m)) {
    _pixel.FillRect(PixelRect(m, local), fill);
    return;
  }
  Vec2 centre;
  float w = 0.f, h = 0.f, turn = 0.f;
  if (TurnedPlace(m, local, centre, w, h, turn) && _pixel.FillTurned(centre, w, h, 0.f, turn, fill)) return;
  GeometryRoundedRect(m, local, 0.f, fill);
}

void Renderer2D::FillRoundedRect(const Affine2& toWorld, const Rect& local, float radius, const Fill& fill) {
  const OccluderReset once(_pixel);
  if (local.w <= 0 || local.h <= 0 || fill.Invisible()) return;
  const Affine2 m = _viewport.DesignToPixelMatrix() * toWorld;
  if (Unrotated(m)) {
    const float r = std::min({radius, local.w * 0.5f, local.h * 0.5f});
    if (r <= 0.f) {
      // Without corners uneven scaling does no harm, so this comes before the EvenlyScaled test.
      _pixel.FillRect(PixelRect(m, local), fill);
      return;
    }
    if (EvenlyScaled(m) && _pixel.FillRoundedRect(PixelRect(m, local), r * m.a, fill)) return;
  }
  Vec2 centre;
  float w = 0.f, h = 0.f, turn = 0.f;
  if (TurnedPlace(m, local, centre, w, h, turn)) {
    const float r = std::clamp(std::min({radius, local.w * 0.5f, local.h * 0.5f}), 0.f, 1e9f);
    // TurnedPlace does not return the scale; w / local.w recovers the pixels per unit for the
    // radius.
    if (_pixel.FillTurned(centre, w, h, r * (w / local.w), turn, fill)) return;
  }
  GeometryRoundedRect(m, local, radius, fill);
}

void Renderer2D::GeometryRoundedRect(const Affine2& m, const Rect& local, float radius, const Fill& fill) {
  LocalOutline(m, local, radius, _local);
  ToPixels(m, local, fill, _local, _px, _cols);
  FillConvex(_px, _cols);
}

void Renderer2D::FillEllipse(const Affine2& toWorld, const Rect& local, const Fill& fill) {
  const OccluderReset once(_pixel);
  if (local.w <= 0 || local.h <= 0 || fill.Invisible()) return;
  const Affine2 m = _viewport.DesignToPixelMatrix() * toWorld;
  // No EvenlyScaled test is needed: an ellipse stretched along its axes is still the ellipse of
  // its pixel rect.
  if (Unrotated(m) && _pixel.FillEllipse(PixelRect(m, local), fill)) return;
  GeometryEllipse(m, local, fill);
}

void Renderer2D::GeometryEllipse(const Affine2& m, const Rect& local, const Fill& fill) {
  LocalEllipse(m, local, 0, _local);
  ToPixels(m, local, fill, _local, _px, _cols);
  FillConvex(_px, _cols);
}

void Renderer2D::FillRing(const Affine2& toWorld, const Rect& local, float thickness, const Fill& fill) {
  const OccluderReset once(_pixel);
  if (local.w <= 0 || local.h <= 0 || thickness <= 0 || fill.Invisible()) return;
  // The hole has closed: a 10 by 6 ring of thickness 3 is a full ellipse, and the inner rect below
  // would have no height. The occluder hint still reaches FillEllipse, as the guard clears it only
  // on return.
  if (thickness * 2 >= std::min(local.w, local.h)) {
    FillEllipse(toWorld, local, fill);
    return;
  }
  const Affine2 m = _viewport.DesignToPixelMatrix() * toWorld;
  if (Unrotated(m) && EvenlyScaled(m) && _pixel.FillRing(PixelRect(m, local), thickness * m.a, fill)) return;
  LocalEllipse(m, local, 0, _local);
  const Rect in{local.x + thickness, local.y + thickness, local.w - 2 * thickness, local.h - 2 * thickness};
  LocalEllipse(m, in, static_cast<int>(_local.size()), _local2);  // same count: the band pairs them up
  ToPixels(m, local, fill, _local, _px, _cols);
  // Takes the outer rect rather than `in`, so both edges of the band read their colours from one
  // gradient.
  ToPixels(m, local, fill, _local2, _px2, _cols2);
  FillBand(_px, _cols, _px2, _cols2);
}

void Renderer2D::DrawTexture(SDL_Texture* texture, const Affine2& toWorld, const Rect& local, Rgba tint,
                             const Rect* uv) {
  if (!texture || local.w <= 0 || local.h <= 0 || tint.a <= 0.f) return;
  const Affine2 m = _viewport.DesignToPixelMatrix() * toWorld;
  const SDL_Color col = ToSdlColor(tint);
  const Rect t = uv ? *uv : Rect{0, 0, 1, 1};
  // Set on every draw: one cached texture serves draws with different tints.
  SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(texture, col.a);
  // Unrotated's test without the caching switch, so pictures keep the blit path when shape caching
  // is off.
  const bool axisAligned = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f && m.a > 0 && m.d < 0;
  if (axisAligned) {  // the fast blit path
    SDL_Rect src, dst;
    BlitRects(texture, PixelRect(m, local), t, src, dst);
    if (dst.w > 0 && dst.h > 0) SDL_RenderCopy(_renderer, texture, uv ? &src : nullptr, &dst);
    _triangles += 2;
    return;
  }
  // On this path the tint travels in the vertex colours; leaving the modulation set would risk
  // applying it twice.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  // Starts at the corner that is top-left before any turn and goes round in the order of `tc`, so
  // local yMax meets the texture's top row.
  const Vec2 p[4] = {m.Apply({local.xMin(), local.yMax()}), m.Apply({local.xMax(), local.yMax()}),
                     m.Apply({local.xMax(), local.yMin()}), m.Apply({local.xMin(), local.yMin()})};
  const SDL_FPoint tc[4] = {{t.x, t.y}, {t.x + t.w, t.y}, {t.x + t.w, t.y + t.h}, {t.x, t.y + t.h}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{p[i].x, p[i].y}, col, tc[i]};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(_renderer, texture, v, 4, idx, 6);
  _triangles += 2;
}

}  // namespace tenfold
