// Shapes on the pixel path (cached textures, plain fills) against the same
// shapes drawn from triangles, read back from the headless renderer; and the
// occluder hint, which must leave out only what an opaque panel paints over.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/Group.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "sdl/OpaqueFill.h"
#include "sdl/Renderer2D.h"
#include "sdl/SceneRenderer.h"
#include "sdl/ShapeCache.h"

namespace tenfold {
namespace {

using testing::Rgb;

const Rgba kGrey{0.5f, 0.5f, 0.5f, 1.f};

// The frame's pixels (y down), read back from the renderer.
class Frame {
 public:
  explicit Frame(SdlApp& app) {
    const Viewport& v = app.GetViewport();
    _w = v.pixelWidth;
    _h = v.pixelHeight;
    _px.resize(static_cast<size_t>(_w) * _h);
    EXPECT_EQ(SDL_RenderReadPixels(app.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, _px.data(), _w * 4), 0)
        << SDL_GetError();
  }
  Rgb At(int x, int y) const {
    const Uint32 p = _px[static_cast<size_t>(y) * _w + x];
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
  }
  // Mean of r + g + b over a pixel box [x0, x1) x [y0, y1).
  double Mean(int x0, int y0, int x1, int y1) const {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Rgb c = At(x, y);
        sum += c.r + c.g + c.b;
      }
    return sum / ((x1 - x0) * (y1 - y0));
  }

 private:
  int _w = 0, _h = 0;
  std::vector<Uint32> _px;
};

Frame Draw(SdlApp& app, bool cached, const std::function<void(Renderer2D&)>& draw) {
  app.Draw().SetShapeCaching(cached);
  app.BeginFrame(kGrey);
  draw(app.Draw());
  Frame f(app);
  app.Draw().SetShapeCaching(true);
  return f;
}

struct ShapeCase {
  const char* name;
  Rect design;   // at scale 1: pixel x = design x, pixel y = 1280 - design y - h
  float corner;  // the corner box to compare (pixels)
  std::function<void(Renderer2D&, const Rect&)> draw;
};

TEST(PixelShapes, CachedShapesMatchTheTrianglePathAtCornersAndCentre) {
  auto app = testing::MakeHeadlessApp();
  ASSERT_TRUE(app);
  const Fill gradient(Rgba(0.9f, 0.3f, 0.1f), Rgba(0.2f, 0.6f, 0.9f));
  const std::vector<ShapeCase> cases = {
      {"large rounded rect (caps and a filled middle)",
       {60, 900, 280, 200},
       30,
       [](Renderer2D& d, const Rect& r) { d.FillRoundedRect(Affine2{}, r, 30, Rgba(0.1f, 0.7f, 0.3f)); }},
      {"small gradient rounded rect (one texture)",
       {400, 900, 120, 100},
       24,
       [&](Renderer2D& d, const Rect& r) { d.FillRoundedRect(Affine2{}, r, 24, gradient); }},
      {"large gradient rounded rect",
       {380, 300, 300, 400},
       40,
       [&](Renderer2D& d, const Rect& r) { d.FillRoundedRect(Affine2{}, r, 40, gradient); }},
      {"wide gradient pill (its corners and filled columns)",
       {60, 1150, 600, 76},
       38,
       [](Renderer2D& d, const Rect& r) {
         // A button's gentle gradient: on a shape this short a steep one is
         // sampled a row apart by the two paths.
         d.FillRoundedRect(Affine2{}, r, 38, Fill(Rgba(0.4f, 0.6f, 0.7f), Rgba(0.5f, 0.7f, 0.8f)));
       }},
      {"circle",
       {60, 600, 160, 160},
       40,
       [](Renderer2D& d, const Rect& r) { d.FillEllipse(Affine2{}, r, Rgba(0.2f, 0.2f, 0.9f)); }},
      {"ring",
       {260, 600, 160, 160},
       40,
       [](Renderer2D& d, const Rect& r) { d.FillRing(Affine2{}, r, 16, Rgba(1, 1, 1)); }},
      {"ellipse",
       {60, 80, 200, 100},
       30,
       [](Renderer2D& d, const Rect& r) { d.FillEllipse(Affine2{}, r, Rgba(0.9f, 0.8f, 0.1f)); }},
      {"translucent rounded rect in a faded group",
       {60, 300, 240, 160},
       32,
       [](Renderer2D& d, const Rect& r) {
         d.FillRoundedRect(Affine2{}, r, 32, Fill(Rgba(0, 0, 0, 0.5f), Rgba(0, 0, 0, 0.5f), 0.6f));
       }},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto drawOne = [&](Renderer2D& d) { c.draw(d, c.design); };
    const Frame cached = Draw(*app, true, drawOne);
    const Frame triangles = Draw(*app, false, drawOne);
    const int x0 = static_cast<int>(c.design.x), x1 = static_cast<int>(c.design.xMax());
    const int y0 = 1280 - static_cast<int>(c.design.yMax()), y1 = 1280 - static_cast<int>(c.design.y);
    const int k = static_cast<int>(c.corner);
    const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    EXPECT_TRUE(cached.At(cx, cy).Near(triangles.At(cx, cy), 2))
        << "centre " << cached.At(cx, cy) << " vs " << triangles.At(cx, cy);
    // The corners' antialiased curves cover the same amount of each corner box.
    EXPECT_NEAR(cached.Mean(x0, y0, x0 + k, y0 + k), triangles.Mean(x0, y0, x0 + k, y0 + k), 6.0)
        << "top left";
    EXPECT_NEAR(cached.Mean(x1 - k, y1 - k, x1, y1), triangles.Mean(x1 - k, y1 - k, x1, y1), 6.0)
        << "bottom right";
    // Rows near the top and the bottom carry the gradient's ends.
    EXPECT_TRUE(cached.At(cx, y0 + 3).Near(triangles.At(cx, y0 + 3), 3)) << "top row";
    EXPECT_TRUE(cached.At(cx, y1 - 4).Near(triangles.At(cx, y1 - 4), 3)) << "bottom row";
    // Just outside the shape nothing is drawn.
    EXPECT_TRUE(cached.At(x0 - 2, cy).Near({128, 128, 128}, 1)) << "left of the shape";
    EXPECT_TRUE(cached.At(cx, y1 + 1).Near({128, 128, 128}, 1)) << "below the shape";
  }
}

TEST(PixelShapes, GradientRectsHairlinesAndClipsOnThePixelPath) {
  auto app = testing::MakeHeadlessApp();
  ASSERT_TRUE(app);
  const auto scene = [](Renderer2D& d) {
    d.FillRect({0, 0, 100, 1280}, Fill(Rgba(0, 0, 0), Rgba(1, 1, 1)));  // full height gradient
    d.FillRect({200.f, 600.f, 0.5f, 100.f}, Rgba(1, 1, 1));             // half a pixel wide
    d.PushClip({300, 300, 100, 100});
    // Wider than the clip on every side: only the clip's square shows.
    d.FillRect({250, 250, 200, 200}, Rgba(1, 0, 0));
    d.FillRoundedRect(Affine2{}, {320, 320, 300, 60}, 20, Rgba(0, 0, 1));
    d.PopClip();
  };
  const Frame cached = Draw(*app, true, scene);
  const Frame triangles = Draw(*app, false, scene);
  for (int y : {2, 320, 640, 960, 1277}) {
    EXPECT_TRUE(cached.At(50, y).Near(triangles.At(50, y), 2)) << "gradient row " << y;
    EXPECT_NEAR(cached.At(50, y).r, 255 - y * 255 / 1280, 3) << "row " << y;
  }
  EXPECT_NEAR(cached.At(200, 630).r, 191, 4) << "a half-pixel line: one column at half opacity";
  EXPECT_TRUE(cached.At(201, 630).Near({128, 128, 128}, 1));
  EXPECT_TRUE(cached.At(202, 630).Near(triangles.At(202, 630), 1));
  EXPECT_TRUE(cached.At(350, 890).Near({255, 0, 0})) << "clipped fill, inside the clip";
  EXPECT_TRUE(cached.At(301, 979).Near({255, 0, 0})) << "the clip's corner is filled";
  EXPECT_TRUE(cached.At(298, 930).Near({128, 128, 128}, 1)) << "left of the clip";
  EXPECT_TRUE(cached.At(350, 878).Near({128, 128, 128}, 1)) << "above the clip";
  EXPECT_TRUE(cached.At(380, 920).Near({0, 0, 255})) << "clipped rounded rect";
  EXPECT_TRUE(cached.At(402, 920).Near({128, 128, 128}, 1)) << "right of the clip";
}

// An effect's spinning pieces: a small rounded rect (and a plain rect)
// turned, from one cached white texture per size and turn, tinted as drawn.
TEST(PixelShapes, TurnedSmallShapesMatchTheTrianglePathFromOneTexturePerTurn) {
  auto app = testing::MakeHeadlessApp();
  ASSERT_TRUE(app);
  const Rgba orange(0.94f, 0.48f, 0.23f);
  // 18 x 18 units turned by 30 degrees about (360, 640): pixels 347..373.
  const Affine2 turned = Affine2::TRS({360, 640}, 30, {1, 1});
  const Rect piece{-9, -9, 18, 18};
  for (const float radius : {0.f, 4.5f}) {
    SCOPED_TRACE(radius);
    const auto drawOne = [&](Renderer2D& d) {
      d.ResetStats();
      if (radius > 0.f)
        d.FillRoundedRect(turned, piece, radius, orange);
      else
        d.FillRect(turned, piece, orange);
    };
    const Frame cached = Draw(*app, true, drawOne);
    EXPECT_EQ(app->Draw().TriangleCount(), 0) << "a blit of a cached texture, no triangles";
    const Frame triangles = Draw(*app, false, drawOne);
    EXPECT_GT(app->Draw().TriangleCount(), 0);
    EXPECT_TRUE(cached.At(360, 640).Near(triangles.At(360, 640), 2)) << cached.At(360, 640);
    EXPECT_TRUE(cached.At(360, 640).Near({240, 122, 59}, 2)) << "tinted to the fill's colour";
    // The same coverage: the box's mean differs by a fraction of a level.
    EXPECT_NEAR(cached.Mean(345, 627, 376, 654), triangles.Mean(345, 627, 376, 654), 4.0);
    EXPECT_TRUE(cached.At(344, 640).Near({128, 128, 128}, 1)) << "nothing outside the turned box";
  }
  // Another colour at the same turn, and the same turn a whole pixel away,
  // reuse the texture; another turn makes a new one.
  const int before = app->Draw().Shapes().RenderCount();
  Draw(*app, true, [&](Renderer2D& d) {
    d.FillRoundedRect(turned, piece, 4.5f, Rgba(0.2f, 0.4f, 0.9f));
    d.FillRoundedRect(Affine2::TRS({361, 640}, 30, {1, 1}), piece, 4.5f, orange);
  });
  EXPECT_EQ(app->Draw().Shapes().RenderCount(), before);
  Draw(*app, true, [&](Renderer2D& d) {
    d.FillRoundedRect(Affine2::TRS({360, 640}, 50, {1, 1}), piece, 4.5f, orange);
  });
  EXPECT_EQ(app->Draw().Shapes().RenderCount(), before + 1);
}

// A wide panel or a pill keeps only its corners as a texture: panels of one
// colour and radius share it, whatever their size.
TEST(PixelShapes, PanelsOfAnySizeShareTheTextureOfTheirCorners) {
  auto app = testing::MakeHeadlessApp();
  ASSERT_TRUE(app);
  const Rgba face(0.97f, 0.94f, 0.89f);
  Draw(*app, true, [&](Renderer2D& d) { d.FillRoundedRect(Affine2{}, {60, 200, 600, 300}, 30, face); });
  const int renders = app->Draw().Shapes().RenderCount();
  // The corners' pixels (and, composited, each of their rows' inked and opaque runs).
  EXPECT_LE(app->Draw().Shapes().Bytes(), size_t{60 * 60 * 4 + 60 * 8});
  Draw(*app, true, [&](Renderer2D& d) {
    d.FillRoundedRect(Affine2{}, {100, 700, 400, 200}, 30, face);
    d.FillRoundedRect(Affine2{}, {100, 1000, 520, 60}, 30, face);  // a pill of the same radius
  });
  EXPECT_EQ(app->Draw().Shapes().RenderCount(), renders);
}

// A board's panel at 1.5 pixels a unit is too large to keep whole as a
// texture but not its caps: it must still count as exact under a clip (a
// partial redraw of part of it), or every scrolled frame redraws it whole
// with the screen behind it.
TEST(PixelShapes, ALargePanelWhoseCapsAreCachedIsExactUnderAClip) {
  auto app = testing::MakeHeadlessApp(1080, 1920);
  ASSERT_TRUE(app);
  const Rect panel{40, 100, 640, 920};  // 960 x 1380 pixels: over a quarter of the cache whole
  const Fill face(Rgba(0.97f, 0.94f, 0.89f), Rgba(1.f, 0.99f, 0.96f));
  using Call = Renderer2D::ShapeCall;
  EXPECT_TRUE(app->Draw().ExactUnderClip(Call::RoundedRect, Affine2{}, panel, 34, 0, false));
  const Rect clip{100, 300, 300, 200};
  const Frame whole = Draw(*app, true, [&](Renderer2D& d) { d.FillRoundedRect(Affine2{}, panel, 34, face); });
  const Frame cut = Draw(*app, true, [&](Renderer2D& d) {
    d.PushClip(clip);
    d.FillRoundedRect(Affine2{}, panel, 34, face);
    d.PopClip();
  });
  int differing = 0;
  for (int y = 1920 - 750 + 1; y < 1920 - 450 - 1; ++y)
    for (int x = 151; x < 599; ++x) differing += !(cut.At(x, y).Near(whole.At(x, y), 0));
  EXPECT_EQ(differing, 0);
}

// Large opaque rects are written straight into the window's pixels: in the
// order of the draws queued around them, in their exact colour, whatever
// their size.
// A colour's channels round half away from zero, as lround does, also for
// the floats next to each rounding edge; out of range and NaN are clamped.
TEST(ToSdlColor, RoundsEachChannelAsLroundDoes) {
  const auto expected = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
  };
  std::vector<float> values;
  for (int k = 0; k < 255; ++k) {
    float v = (k + 0.5f) / 255.f;
    for (int step = 0; step < 4; ++step) v = std::nextafter(v, 0.f);
    for (int step = 0; step < 8; ++step, v = std::nextafter(v, 1.f)) values.push_back(v);
  }
  for (int i = 0; i <= 100000; ++i) values.push_back(static_cast<float>(i) / 100000.f);
  int wrong = 0;
  for (const float v : values) {
    const SDL_Color c = ToSdlColor(Rgba(v, v, v, 1.f), v);
    if (c.r != expected(v) || c.a != expected(v)) {
      if (++wrong <= 3) ADD_FAILURE() << "channel " << v << ": " << int{c.r} << ", lround " << int{expected(v)};
    }
  }
  EXPECT_EQ(wrong, 0);
  const SDL_Color out = ToSdlColor(Rgba(-0.2f, 1.7f, std::nanf(""), 1.f));
  EXPECT_EQ(out.r, 0);
  EXPECT_EQ(out.g, 255);
  EXPECT_EQ(out.b, 0);
}

TEST(OpaqueFill, WritesLargeRectsInTheirPlaceAmongQueuedDraws) {
  auto app = testing::MakeHeadlessApp();
  ASSERT_TRUE(app);
  SDL_Renderer* r = app->Renderer();
  OpaqueFill fill(r);
  EXPECT_TRUE(fill.WritesPixels()) << "the headless software renderer draws into the window's pixels";
  app->BeginFrame(kGrey);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  const SDL_Rect under{100, 100, 200, 200}, over{250, 250, 200, 200};
  SDL_SetRenderDrawColor(r, 255, 0, 0, 255);
  SDL_RenderFillRect(r, &under);                        // queued before
  fill.Fill({200, 200, 300, 300}, {10, 200, 30, 255});  // 90 000 pixels: written straight
  fill.Fill({600, 100, 40, 40}, {10, 200, 30, 255});    // 1 600: through SDL
  SDL_SetRenderDrawColor(r, 0, 0, 255, 128);
  SDL_RenderFillRect(r, &over);  // queued after, blended over the fill
  const Frame f(*app);
  EXPECT_TRUE(f.At(150, 150).Near({255, 0, 0}, 0)) << "the earlier draw, outside the fill";
  EXPECT_TRUE(f.At(220, 220).Near({10, 200, 30}, 0)) << "the fill over the earlier draw";
  EXPECT_TRUE(f.At(620, 120).Near({10, 200, 30}, 0)) << "a small fill";
  EXPECT_TRUE(f.At(300, 300).Near({5, 100, 143}, 2))
      << "the later draw blended over the fill: " << f.At(300, 300);
  EXPECT_TRUE(f.At(199, 350).Near({128, 128, 128}, 0)) << "nothing beside the fill";
}

// Cached shapes composited straight into the window's pixels look as SDL's
// blit of the same shape's texture does: whole, faded, tinted and cut.
TEST(OpaqueFill, CompositesACachedShapeAsSdlsBlitOfItsTextureDoes) {
  auto app = testing::MakeHeadlessApp();
  ASSERT_TRUE(app);
  SDL_Renderer* r = app->Renderer();
  OpaqueFill fill(r);
  ASSERT_TRUE(fill.Composites());
  ShapeCache cache(r);
  ShapeKey panel;
  panel.kind = ShapeKind::RoundedRect;
  panel.width = 90;
  panel.height = 70;
  panel.sizeQ = 4 * 24;
  panel.bottom = {200, 120, 40, 255};
  panel.top = {250, 230, 180, 255};
  ShapeKey ring = panel;
  ring.kind = ShapeKind::Ring;
  ring.width = ring.height = 64;
  ring.sizeQ = 4 * 9;
  ring.bottom = ring.top = {255, 255, 255, 255};
  const SDL_Color tint{30, 90, 200, 200};
  struct Place {
    const ShapeKey* key;
    SDL_Rect at;
    Uint8 opacity;
    const SDL_Color* tint;
    SDL_Rect clip;
  };
  const SDL_Rect all{0, 0, 720, 1280};
  const Place places[] = {
      {&panel, {100, 100, 90, 70}, 255, nullptr, all},
      {&panel, {300, 100, 90, 70}, 140, nullptr, all},
      {&ring, {100, 300, 64, 64}, 255, &tint, all},
      {&panel, {300, 300, 90, 70}, 255, nullptr, {320, 310, 40, 30}},  // cut
  };
  auto draw = [&](bool composite) {
    app->BeginFrame(Rgba(0.2f, 0.5f, 0.3f));
    for (const Place& p : places) {
      if (composite) {
        const ShapePixels* px = cache.GetPixels(*p.key);
        ASSERT_NE(px, nullptr);
        ASSERT_TRUE(fill.Composite(*px, {0, 0, p.at.w, p.at.h}, p.at, p.clip, p.opacity, p.tint));
        continue;
      }
      SDL_Texture* t = cache.Get(*p.key);
      SDL_SetTextureColorMod(t, p.tint ? p.tint->r : 255, p.tint ? p.tint->g : 255, p.tint ? p.tint->b : 255);
      SDL_SetTextureAlphaMod(t, p.tint ? static_cast<Uint8>((p.opacity * p.tint->a + 127) / 255) : p.opacity);
      SDL_RenderSetClipRect(r, &p.clip);
      SDL_RenderCopy(r, t, nullptr, &p.at);
      SDL_RenderSetClipRect(r, nullptr);
    }
  };
  draw(false);
  const Frame blit(*app);
  draw(true);
  const Frame composited(*app);
  int worst = 0, shown = 0;
  for (const Place& p : places)
    for (int y = p.at.y - 2; y < p.at.y + p.at.h + 2; ++y)
      for (int x = p.at.x - 2; x < p.at.x + p.at.w + 2; ++x) {
        const Rgb a = blit.At(x, y), b = composited.At(x, y);
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        shown += !a.Near({51, 128, 77}, 2);
      }
  EXPECT_LE(worst, 2) << "SDL's blend, to its rounding";
  EXPECT_GT(shown, 4000) << "the shapes were drawn";
  EXPECT_TRUE(composited.At(330, 320).Near(blit.At(330, 320), 2)) << "inside the cut";
  EXPECT_TRUE(composited.At(310, 320).Near({51, 128, 77}, 2))
      << "outside the cut: " << composited.At(310, 320);
}

// A drop shadow and its panel, as the game's templates lay them out.
constexpr const char* kShadowedCard = R"({
  "name": "Root", "stretch": true,
  "components": [ { "type": "Image", "color": "#808080" } ],
  "children": [
    { "name": "Card", "anchor": [0.5, 0.5], "size": [400, 300],
      "children": [
        { "name": "Shadow", "stretch": true, "size": [24, 24], "pos": [0, -12],
          "components": [ { "type": "Image", "color": "#20100840", "shape": "roundedRect", "radius": 40 } ] },
        { "name": "Face", "stretch": true,
          "components": [ { "type": "Group", "alpha": 1 },
                          { "type": "Image", "color": "#F0E0C0", "shape": "roundedRect", "radius": 30 } ] }
      ] }
  ]
})";

TEST(PixelShapes, AShadowUnderAnOpaquePanelLooksTheSameAndShowsThroughATranslucentOne) {
  auto app = testing::MakeHeadlessApp();
  ASSERT_TRUE(app);
  Log::ScopedCapture log;
  TemplatePtr tpl = TemplateLoader::Parse(kShadowedCard, "shadowed card");
  ASSERT_TRUE(tpl);
  Scene scene;
  scene.SetScreenSize({720, 1280});
  Node& root = tpl->InstantiateAsRoot(scene);
  SceneRenderer renderer(*app);
  auto shoot = [&](bool cached) {
    app->Draw().SetShapeCaching(cached);
    app->BeginFrame(kGrey);
    renderer.Draw(scene);
    Frame f(*app);
    app->Draw().SetShapeCaching(true);
    return f;
  };
  // The card spans pixels x 160..560, y 490..790; its shadow reaches 12 px
  // further out and 24 px further down.
  const Frame cached = shoot(true), triangles = shoot(false);
  for (auto [x, y] : {std::pair{360, 640},
                      {165, 640},
                      {360, 495},
                      {360, 785},
                      {152, 640},
                      {568, 700},
                      {360, 805},
                      {360, 812},
                      {152, 500},
                      {180, 810}}) {
    EXPECT_TRUE(cached.At(x, y).Near(triangles.At(x, y), 3))
        << x << "," << y << ": " << cached.At(x, y) << " vs " << triangles.At(x, y);
  }
  EXPECT_TRUE(cached.At(360, 640).Near({0xF0, 0xE0, 0xC0}, 1)) << "the panel";
  EXPECT_FALSE(cached.At(360, 805).Near({128, 128, 128}, 4)) << "the shadow below the panel";

  // A panel at half opacity covers nothing: the shadow shows through it.
  root.Find("Card/Face")->GetComponent<Group>()->alpha = 0.5f;
  const Frame faded = shoot(true), fadedTriangles = shoot(false);
  EXPECT_TRUE(faded.At(360, 640).Near(fadedTriangles.At(360, 640), 3))
      << faded.At(360, 640) << " vs " << fadedTriangles.At(360, 640);
  const Frame noShadow = [&] {
    root.Find("Card/Shadow")->SetActive(false);
    return shoot(true);
  }();
  EXPECT_FALSE(faded.At(360, 640).Near(noShadow.At(360, 640), 4)) << "the shadow darkens the faded panel";
}

}  // namespace
}  // namespace tenfold
