// The cache of rasterised shapes: what makes a new texture, what reuses one,
// and the bounds on how many and how large they may be.
#include <vector>

#include "SdlTestSupport.h"
#include "sdl/Renderer2D.h"
#include "sdl/ShapeCache.h"

namespace tenfold {
namespace {

ShapeKey Rounded(int w, int h, float radiusPx, SDL_Color c) {
  ShapeKey k;
  k.kind = ShapeKind::RoundedRect;
  k.width = w;
  k.height = h;
  k.sizeQ = static_cast<int>(radiusPx * 4);
  k.bottom = k.top = c;
  return k;
}

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};

TEST(ShapeCache, TheSameShapeTwiceIsOneTextureAndAnyChangeMakesANewOne) {
  auto app = testing::MakeHeadlessApp();
  ASSERT_TRUE(app);
  ShapeCache cache(app->Renderer());
  const ShapeKey base = Rounded(80, 40, 10, kRed);
  SDL_Texture* first = cache.Get(base);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache.Get(base), first);
  EXPECT_EQ(cache.RenderCount(), 1);
  EXPECT_EQ(cache.Bytes(), 80u * 40 * 4);

  ShapeKey recoloured = base, wider = base, rounder = base, gradient = base, ring = base;
  recoloured.bottom = recoloured.top = kBlue;
  wider.width = 81;
  rounder.sizeQ += 1;  // a quarter pixel more radius
  gradient.top = kBlue;
  ring.kind = ShapeKind::Ring;
  for (const ShapeKey& k : {recoloured, wider, rounder, gradient, ring}) {
    SDL_Texture* t = cache.Get(k);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t, first);
  }
  EXPECT_EQ(cache.RenderCount(), 6);
  EXPECT_EQ(cache.Size(), 6u);
  EXPECT_EQ(cache.Get(base), first) << "still cached";
  EXPECT_EQ(cache.RenderCount(), 6);
  ShapeKey empty = base;
  empty.width = 0;
  EXPECT_EQ(cache.Get(empty), nullptr);
}

TEST(ShapeCache, EvictsTheLeastRecentlyUsedOverItsCountOrItsBytes) {
  auto app = testing::MakeHeadlessApp();
  ASSERT_TRUE(app);
  {
    ShapeCache cache(app->Renderer(), {2, size_t{1} << 20});
    const ShapeKey a = Rounded(10, 10, 2, kRed), b = Rounded(11, 10, 2, kRed), c = Rounded(12, 10, 2, kRed);
    cache.Get(a);
    cache.Get(b);
    cache.Get(a);  // b is now the oldest
    cache.Get(c);
    EXPECT_EQ(cache.Size(), 2u);
    cache.Get(a);
    EXPECT_EQ(cache.RenderCount(), 3) << "a stayed";
    cache.Get(b);
    EXPECT_EQ(cache.RenderCount(), 4) << "b was evicted";
  }
  {
    const ShapeKey big = Rounded(100, 100, 8, kRed);  // 40000 bytes
    ShapeCache cache(app->Renderer(), {100, 100000});
    for (int i = 0; i < 5; ++i) {
      ShapeKey k = big;
      k.width += i;
      ASSERT_NE(cache.Get(k), nullptr);
      EXPECT_LE(cache.Bytes(), 100000u);
    }
    EXPECT_EQ(cache.Size(), 2u);
    // One shape over the whole bound is still made (it is about to be drawn), alone.
    ShapeKey huge = big;
    huge.width = 400;
    EXPECT_NE(cache.Get(huge), nullptr);
    EXPECT_EQ(cache.Size(), 1u);
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Bytes(), 0u);
  }
  {
    // The bound is for one pixel a unit: at 1.5 pixels a unit the same
    // screen's shapes have 2.25 times the pixels, and the bound follows.
    const ShapeKey big = Rounded(100, 100, 8, kRed);
    ShapeCache cache(app->Renderer(), {100, 100000});
    cache.SetPixelScale(1.5f);
    EXPECT_EQ(cache.ByteBound(), 225000u);
    for (int i = 0; i < 5; ++i) {
      ShapeKey k = big;
      k.width += i;
      cache.Get(k);
    }
    EXPECT_EQ(cache.Size(), 5u);
    cache.SetPixelScale(1.f);  // back to one pixel a unit: trimmed at once
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_LE(cache.Bytes(), 100000u);
  }
}

TEST(ShapeCache, RendererReusesShapesAcrossFramesFadesAndWholePixelMoves) {
  auto app = testing::MakeHeadlessApp();
  ASSERT_TRUE(app);
  Renderer2D& d = app->Draw();
  const ShapeCache& cache = d.Shapes();
  const Rect card{100, 300, 200, 120};
  auto frame = [&](const Fill& fill, Vec2 offset = {}) {
    app->BeginFrame();
    d.FillRoundedRect(Affine2::TRS(offset, 0, {1, 1}), card, 30, fill);
  };
  frame(Rgba(1, 0, 0));
  const int made = cache.RenderCount();
  EXPECT_GE(made, 1);
  frame(Rgba(1, 0, 0));
  frame(Fill(Rgba(1, 0, 0), Rgba(1, 0, 0), 0.4f));  // group opacity is applied when drawn
  frame(Rgba(1, 0, 0), {0, 37});                    // scrolled by whole pixels
  frame(Rgba(1, 0, 0), {0.2f, 12.3f});              // a fraction snaps to the same pixels
  EXPECT_EQ(cache.RenderCount(), made);
  frame(Rgba(0, 0, 1));
  EXPECT_GT(cache.RenderCount(), made) << "a new colour is a new texture";
  const int recoloured = cache.RenderCount();
  app->BeginFrame();
  d.FillRoundedRect(Affine2{}, {100, 300, 240, 120}, 30, Rgba(0, 0, 1));
  EXPECT_EQ(cache.RenderCount(), recoloured) << "a wider panel is drawn from the same corners";
  app->BeginFrame();
  d.FillRoundedRect(Affine2{}, {100, 300, 60, 40}, 10, Rgba(0, 0, 1));
  const int small = cache.RenderCount();
  EXPECT_GT(small, recoloured);
  app->BeginFrame();
  d.FillRoundedRect(Affine2{}, {100, 300, 70, 40}, 10, Rgba(0, 0, 1));
  EXPECT_GT(cache.RenderCount(), small) << "a new size of a shape kept whole is a new texture";

  // Plain rects and rotated shapes make no textures.
  const int before = cache.RenderCount();
  app->BeginFrame();
  d.FillRect({0, 0, 300, 300}, Fill(Rgba(1, 1, 1), Rgba(0, 0, 0)));
  d.FillRoundedRect(Affine2::TRS({360, 640}, 30, {1, 1}), {-50, -50, 100, 100}, 20, Rgba(0, 1, 0));
  EXPECT_EQ(cache.RenderCount(), before);
  EXPECT_GT(d.TriangleCount(), 0) << "the rotated one took the triangle path";
}

}  // namespace
}  // namespace tenfold
