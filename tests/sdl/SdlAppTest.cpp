// Headless window, shape drawing, text and screenshots, read back pixel by pixel.

#include <fstream>

#include "support/ScopedResourceRoot.h"
#include "SdlTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/TextMeasurer.h"
#include "sdl/FontCache.h"
#include "sdl/Renderer2D.h"
#include "sdl/TextCache.h"
#include "sdl/TextureCache.h"

namespace tenfold {
namespace {

using testing::MakeHeadlessApp;
using testing::Picture;
using testing::Rgb;
using testing::TempDir;

// 0.5 of 255 is 127.5, which reads back as 128, so this pair is the same grey as a draw colour and
// as a pixel value. Tests clear to kGrey and then treat a kGreyPx pixel as one that nothing was
// drawn on.
const Rgba kGrey{0.5f, 0.5f, 0.5f, 1.f};
const Rgb kGreyPx{128, 128, 128};

// Uses EXPECT because the function returns a value and gtest's ASSERT macros need a void function.
// After a failed save the path still comes back, so callers check Picture::Ok() before they read
// pixels.
std::filesystem::path Shoot(SdlApp& app, const TempDir& dir, const char* name) {
  std::string error;
  const auto file = dir.Path() / name;
  EXPECT_TRUE(app.SaveScreenshot(file, error)) << error;
  return file;
}

TEST(SdlApp, HeadlessWindowUsesTheSoftwareRendererAtDesignSize) {
  auto app = MakeHeadlessApp();
  ASSERT_TRUE(app);
  EXPECT_TRUE(app->IsHeadless());
  EXPECT_TRUE(app->IsSoftwareRenderer());
  EXPECT_EQ(app->GetViewport().pixelWidth, 720);
  EXPECT_EQ(app->GetViewport().pixelHeight, 1280);
  EXPECT_FALSE(app->SetFullscreen(true));  // no fullscreen offscreen, and no failure either
  // Layout measures through Measurer() and drawing through Fonts(). If the two widths parted, text
  // would be placed by a size it is not drawn at.
  EXPECT_FLOAT_EQ(app->Measurer().MeasureWidth("经典", 40), float(app->Fonts().Measure("经典", 40).width));
}

TEST(SdlApp, DrawsShapesAndChineseTextIntoAScreenshot) {
  auto app = MakeHeadlessApp();
  ASSERT_TRUE(app);
  TempDir dir;
  app->BeginFrame(kGrey);
  Renderer2D& d = app->Draw();
  // Design units: y up from the bottom. At scale 1 pixel y = 1280 - design y.
  d.FillRect({100, 1000, 200, 100}, Rgba(1, 0, 0));
  // Design y 1000 to 1100 becomes pixel y 180 to 280, since 1280 - 1100 = 180. The pixel probes
  // further down are worked out the same way.
  d.FillRoundedRect(Affine2{}, {400, 1000, 200, 100}, 40, Rgba(0, 1, 0));
  d.FillEllipse(Affine2{}, {100, 700, 200, 200}, Rgba(0, 0, 1));
  d.FillRing(Affine2{}, {400, 700, 200, 200}, 20, Rgba(1, 1, 1));
  d.FillRect(Affine2::TRS({360, 200}, 45, {1, 1}), {-50, -50, 100, 100}, Rgba(1, 1, 0));
  const TextTexture* text = app->Texts().Get("你好，世界！", 48, SDL_Color{0, 0, 0, 255});
  ASSERT_NE(text, nullptr);
  // Six full-width characters would come to about 288 pixels, so the bound of 160 leaves room for
  // differences between fonts.
  EXPECT_GT(text->width, 4 * 40);  // six wide characters at 48 px
  EXPECT_EQ(text->height, app->Fonts().LineHeight(48));
  // The offsets run from the line box's top left with y down, while design y runs up, so the
  // bottom edge has to be derived. With a height of 60, offsetY 10 and texHeight 40, the bottom is
  // 400 + 60 - 10 - 40 = 410 and the top 450. That is pixel y 830, or 10 below the box's top at
  // 880 - 60 = 820.
  d.DrawTexture(text->texture, Affine2{},
                {100.f + text->offsetX, 400.f + text->height - text->offsetY - text->texHeight,
                 float(text->texWidth), float(text->texHeight)},
                Rgba::White());

  const auto file = Shoot(*app, dir, "shapes.png");
  Picture pic(file);
  ASSERT_TRUE(pic.Ok()) << file;
  ASSERT_EQ(pic.Width(), 720);
  ASSERT_EQ(pic.Height(), 1280);
  // A picture of a single colour has variance 0, so this catches a blank frame before the separate
  // probes.
  EXPECT_GT(pic.BrightnessVariance(), 100.0);

  EXPECT_TRUE(pic.At(200, 230).Near({255, 0, 0})) << pic.At(200, 230);
  // The rectangle's corner is at pixel (100, 180), so this probe is one pixel inside it and would
  // fail if the edge were softened or rounded.
  EXPECT_TRUE(pic.At(101, 181).Near({255, 0, 0})) << "a rect's corner is sharp";
  EXPECT_TRUE(pic.At(500, 230).Near({0, 255, 0}));
  // The corner's arc has its centre at (440, 220) and radius 40. The probe is 37 pixels away on
  // both axes, about 52 in all, so it lies outside the arc though inside the bounding box.
  EXPECT_TRUE(pic.At(403, 183).Near(kGreyPx)) << "rounded corner cut away: " << pic.At(403, 183);
  EXPECT_TRUE(pic.At(200, 480).Near({0, 0, 255}));
  // The circle's centre is (200, 480) and its radius 100. The probe is 94 away on both axes, about
  // 133 in all, so only a filled bounding box would colour it.
  EXPECT_TRUE(pic.At(106, 386).Near(kGreyPx)) << "outside the circle";
  EXPECT_TRUE(pic.At(500, 480).Near(kGreyPx)) << "the ring's hole";
  // This is 90 pixels from the centre at (500, 480), in the middle of a ring that runs from radius
  // 80 to 100.
  EXPECT_TRUE(pic.At(410, 480).Near({255, 255, 255})) << "on the ring";
  EXPECT_TRUE(pic.At(360, 1080).Near({255, 255, 0}));
  // Turned by 45 degrees, the square's tips are 50 * 1.414, about 70.7, from its centre at (360,
  // 1080). The left tip is thus near x 289, while an unrotated square would start at x 310 and
  // miss this probe.
  EXPECT_TRUE(pic.At(300, 1080).Near({255, 255, 0})) << "the rotated square's left tip";
  // 44 pixels off on both axes is within the unrotated half side of 50, but the turned square ends
  // where the two distances add up to 70.7, and here they add up to 88.
  EXPECT_TRUE(pic.At(316, 1036).Near(kGreyPx)) << "an unrotated square would cover this";

  // Antialiased rim: the circle's edge has pixels between blue and grey.
  int blended = 0;
  for (int y = 380; y < 580; ++y)
    for (int x = 100; x < 300; ++x) {
      const Rgb c = pic.At(x, y);
      // A pixel counts as blended only if it is more than the tolerance of 20 away from both pure
      // colours. The rim is about 628 pixels long, so the bound of 100 is loose, but a hard-edged
      // circle would give 0.
      if (!c.Near({0, 0, 255}, 20) && !c.Near(kGreyPx, 20)) ++blended;
    }
  EXPECT_GT(blended, 100);

  // The text left dark pixels where it was drawn (pixel y 880 - height .. 880).
  const int top = 880 - text->height;
  // The other shapes stay clear of this box: the circle ends at pixel y 580 and the turned square
  // starts near 1009. What differs from the grey here is therefore text.
  EXPECT_GT(pic.CountDifferent(100, top, 100 + text->width, 880, kGreyPx, 40), 200);
}

TEST(SdlApp, ClipRectsLimitDrawingAndNest) {
  auto app = MakeHeadlessApp();
  ASSERT_TRUE(app);
  TempDir dir;
  app->BeginFrame(kGrey);
  Renderer2D& d = app->Draw();
  d.PushClip({0, 0, 360, 1280});
  d.PushClip({0, 640, 720, 640});  // intersected: the top-left quarter
  // Covers the whole design area, so the clips alone decide what turns red. Each grey probe below
  // then tests one of them: (500, 100) is cut only by the outer clip and (100, 1000) only by the
  // inner one.
  d.FillRect({0, 0, 720, 1280}, Rgba(1, 0, 0));
  EXPECT_EQ(d.CurrentClip(), (Rect{0, 640, 360, 640}));
  d.PopClip();
  d.PopClip();
  // This corner lies outside both clips, so the square would be missing if either pop failed to
  // restore the area.
  d.FillRect({700, 0, 20, 20}, Rgba(0, 1, 0));
  Picture pic(Shoot(*app, dir, "clip.png"));
  ASSERT_TRUE(pic.Ok());
  EXPECT_TRUE(pic.At(100, 100).Near({255, 0, 0}));
  EXPECT_TRUE(pic.At(500, 100).Near(kGreyPx)) << "right of the clip";
  EXPECT_TRUE(pic.At(100, 1000).Near(kGreyPx)) << "below the clip";
  EXPECT_TRUE(pic.At(710, 1270).Near({0, 255, 0})) << "after popping, the whole design area";
}

// The bars take the frame's background (the theme's ground), never black.
TEST(SdlApp, NonPortraitWindowIsLetterboxedInTheBackgroundColour) {
  auto app = MakeHeadlessApp(1000, 1000);
  ASSERT_TRUE(app);
  TempDir dir;
  const Viewport& v = app->GetViewport();
  EXPECT_FLOAT_EQ(v.scale, 1000.f / 1280.f);
  // The scale is 0.78125, so the design is 562.5 pixels wide and each bar takes (1000 - 562.5) / 2
  // = 218.75.
  EXPECT_FLOAT_EQ(v.offsetX, (1000.f - 720.f * v.scale) / 2);
  app->BeginFrame(kGrey);
  app->Draw().FillRect({-100, 0, 2000, 1280}, Rgba(1, 0, 0));  // wider than the design: clipped to it
  Picture pic(Shoot(*app, dir, "letterbox.png"));
  ASSERT_TRUE(pic.Ok());
  EXPECT_EQ(pic.Width(), 1000);
  EXPECT_TRUE(pic.At(100, 500).Near(kGreyPx)) << "left bar " << pic.At(100, 500);
  // Pixel x 900 is design x 872, which the rectangle reaches, so without the clip to the design
  // area this pixel would be red.
  EXPECT_TRUE(pic.At(900, 500).Near(kGreyPx)) << "right bar " << pic.At(900, 500);
  EXPECT_TRUE(pic.At(500, 500).Near({255, 0, 0}));
}

TEST(SdlApp, ScreenshotIntoAFolderThatCannotBeMadeFailsWithAMessage) {
  auto app = MakeHeadlessApp();
  ASSERT_TRUE(app);
  TempDir dir;
  // An ordinary file standing where the screenshot's parent folder would have to be. The braces
  // around the stream below close it, so the file is on disk before the save is tried.
  const auto blocker = dir.Path() / "file";
  { std::ofstream(blocker) << "x"; }
  app->BeginFrame();
  std::string error;
  EXPECT_FALSE(app->SaveScreenshot(blocker / "shot.png", error));
  EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
}

// One window layout with what Viewport::Fit should make of it. Pixels and window units are given
// apart because they differ on HiDPI screens.
struct FitCase {
  int pixelW, pixelH, windowW, windowH;
  float scale, offsetX, offsetY;
  Vec2 window, design;  // a window point and the design point it maps to
};

// ctest lists each case with its printed parameter: a few words, not its bytes.
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << "pixels " << c.pixelW << "x" << c.pixelH << ", window " << c.windowW << "x" << c.windowH;
}

class ViewportFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ViewportFit, MapsWindowToDesignAndBack) {
  const FitCase& c = GetParam();
  // In the 1000 x 1000 case the window point (500, 500) gives x = (500 - 218.75) / 0.78125 = 360
  // and y = 1280 - 500 / 0.78125 = 640. In the tall case the bars are (2000 - 1280) / 2 = 360
  // high, so window y 360 is the design's top edge, 1280.
  const Viewport v = Viewport::Fit(720, 1280, c.pixelW, c.pixelH, c.windowW, c.windowH);
  EXPECT_FLOAT_EQ(v.scale, c.scale);
  EXPECT_FLOAT_EQ(v.offsetX, c.offsetX);
  EXPECT_FLOAT_EQ(v.offsetY, c.offsetY);
  const Vec2 d = v.WindowToDesign(c.window);
  EXPECT_NEAR(d.x, c.design.x, 1e-3);
  EXPECT_NEAR(d.y, c.design.y, 1e-3);
  const Vec2 p = v.DesignToPixel(c.design);
  const Vec2 back = v.PixelToDesign(p);
  EXPECT_NEAR(back.x, c.design.x, 1e-3);
  EXPECT_NEAR(back.y, c.design.y, 1e-3);
  // The matrix is a second route to the same mapping. It must agree with DesignToPixel, or what is
  // drawn through it would drift from points converted one by one.
  const Vec2 viaMatrix = v.DesignToPixelMatrix().Apply(c.design);
  EXPECT_NEAR(viaMatrix.x, p.x, 1e-3);
  EXPECT_NEAR(viaMatrix.y, p.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewportFit,
    ::testing::Values(FitCase{720, 1280, 720, 1280, 1.f, 0.f, 0.f, {0, 0}, {0, 1280}},        // top-left
                      FitCase{720, 1280, 720, 1280, 1.f, 0.f, 0.f, {360, 1280}, {360, 0}},    // bottom
                      FitCase{1440, 2560, 720, 1280, 2.f, 0.f, 0.f, {360, 640}, {360, 640}},  // HiDPI
                      FitCase{1000, 1000, 1000, 1000, 0.78125f, 218.75f, 0.f, {500, 500}, {360, 640}},
                      FitCase{720, 2000, 720, 2000, 1.f, 0.f, 360.f, {0, 360}, {0, 1280}}),  // tall phone
    [](const ::testing::TestParamInfo<FitCase>& info) {
      const FitCase& c = info.param;
      // gtest needs unique names made of letters, digits and underscores. The first two cases have
      // the same sizes, so only the index at the end tells them apart.
      return std::to_string(c.pixelW) + "x" + std::to_string(c.pixelH) + "_in_" + std::to_string(c.windowW) +
             "x" + std::to_string(c.windowH) + "_" + std::to_string(info.index);
    });

TEST(TextCache, RendersEachTextSizeAndColourOnceAndEvictsTheOldest) {
  auto app = MakeHeadlessApp();
  ASSERT_TRUE(app);
  // A cache of its own, limited to two entries, so the render count starts at 0. It is declared
  // after app and so destroyed before it, while the renderer it was given still exists.
  TextCache cache(app->Renderer(), app->Fonts(), 2);
  const SDL_Color black{0, 0, 0, 255}, red{255, 0, 0, 255};
  const TextTexture* a = cache.Get("经典", 32, black);
  ASSERT_NE(a, nullptr);
  SDL_Texture* first = a->texture;
  EXPECT_EQ(cache.Get("经典", 32, SDL_Color{0, 0, 0, 100})->texture, first) << "alpha is applied when drawn";
  EXPECT_EQ(cache.RenderCount(), 1);
  EXPECT_NE(cache.Get("经典", 32, red), nullptr);
  EXPECT_NE(cache.Get("经典", 40, black), nullptr);
  EXPECT_EQ(cache.RenderCount(), 3);
  // Black at 32, red at 32 and black at 40 made three renders. With room for two, the third pushed
  // out black at 32, the oldest, which is why asking for it again costs a fourth render.
  EXPECT_EQ(cache.Size(), 2u);
  cache.Get("经典", 32, black);  // evicted above: rendered again
  EXPECT_EQ(cache.RenderCount(), 4);
  EXPECT_EQ(cache.Get("", 32, black), nullptr);
}

TEST(TextCache, KeepsItsBytesWithinABoundThatGrowsWithThePixelsAUnitCovers) {
  auto app = MakeHeadlessApp();
  ASSERT_TRUE(app);
  const SDL_Color black{0, 0, 0, 255};
  // Measures what one line costs, so the bounds below follow the font instead of fixed byte
  // counts. The labels differ by a single digit, so they take nearly the same space.
  TextCache probe(app->Renderer(), app->Fonts());
  probe.Get("第1名", 32, black);
  const size_t one = probe.Bytes();
  ASSERT_GT(one, 0u);

  // The limit of 1024 entries is far above the five lines used, so only the byte bound of three
  // lines can evict.
  TextCache cache(app->Renderer(), app->Fonts(), 1024, 3 * one);
  for (const char* t : {"第1名", "第2名", "第3名", "第4名", "第5名"}) ASSERT_NE(cache.Get(t, 32, black), nullptr);
  EXPECT_LE(cache.Bytes(), 3 * one + one / 2);
  EXPECT_LT(cache.Size(), 5u);
  const int rendered = cache.RenderCount();
  // The newest line is asked for before the oldest, because rendering the oldest again adds bytes
  // and may evict others.
  cache.Get("第5名", 32, black);
  EXPECT_EQ(cache.RenderCount(), rendered) << "the newest stays";
  cache.Get("第1名", 32, black);
  EXPECT_EQ(cache.RenderCount(), rendered + 1) << "the oldest went";

  cache.SetPixelScale(2.f);
  // Twice the scale means four times the pixels for the same area, so the bound goes from 3 * one
  // to 3 * 4 * one. The five lines that did not fit before now stay together.
  EXPECT_EQ(cache.ByteBound(), 12 * one);
  for (const char* t : {"第1名", "第2名", "第3名", "第4名", "第5名"}) cache.Get(t, 32, black);
  EXPECT_EQ(cache.Size(), 5u);
}

// The cache keeps only a line's inked part; drawn at its place in the line's
// box it gives the very pixels of the whole line drawn there.
TEST(TextCache, KeepsTheInkedPartOfALineAndDrawsItsPixelsExactly) {
  auto app = MakeHeadlessApp();
  ASSERT_TRUE(app);
  TempDir dir;
  const SDL_Color ink{90, 80, 40, 255};
  for (const char* line : {"7", "得分 0:00:01"}) {
    SCOPED_TRACE(line);
    const TextTexture* t = app->Texts().Get(line, 48, ink);
    ASSERT_NE(t, nullptr);
    // Strictly smaller, so a cache that kept the whole line box would fail. The four checks after
    // it keep the trimmed part inside that box.
    EXPECT_LT(t->texWidth * t->texHeight, t->width * t->height) << "the line box is trimmed";
    EXPECT_GE(t->offsetX, 0);
    EXPECT_GE(t->offsetY, 0);
    EXPECT_LE(t->offsetX + t->texWidth, t->width);
    EXPECT_LE(t->offsetY + t->texHeight, t->height);

    // The whole line, as the font renders it, at (100, 100) from the top left...
    SurfacePtr whole(TTF_RenderUTF8_Blended(app->Fonts().Get(48), line, ink));
    ASSERT_TRUE(whole);
    TexturePtr wholeTexture(SDL_CreateTextureFromSurface(app->Renderer(), whole.get()));
    SDL_SetTextureBlendMode(wholeTexture.get(), SDL_BLENDMODE_BLEND);
    app->BeginFrame(kGrey);
    // Both copies go straight to the SDL renderer in pixels with y down, at their own size.
    // Nothing is scaled, so the pixels can be compared exactly.
    const SDL_Rect at{100, 100, whole->w, whole->h};
    SDL_RenderCopy(app->Renderer(), wholeTexture.get(), nullptr, &at);
    // ...and the cached part at its place, 400 pixels lower.
    const SDL_Rect part{100 + t->offsetX, 500 + t->offsetY, t->texWidth, t->texHeight};
    SDL_RenderCopy(app->Renderer(), t->texture, nullptr, &part);
    Picture pic(Shoot(*app, dir, "trimmed.png"));
    ASSERT_TRUE(pic.Ok());
    int differing = 0, inked = 0;
    for (int y = 0; y < whole->h; ++y)
      for (int x = 0; x < whole->w; ++x) {
        // Walks the whole line's box, not just the trimmed part. Ink lost by trimming too much
        // would show as a difference in the area the cached part leaves grey.
        const Rgb a = pic.At(100 + x, 100 + y), b = pic.At(100 + x, 500 + y);
        differing += a.r != b.r || a.g != b.g || a.b != b.b;
        // Counts the pixels that are not exactly the background, since two blank areas would also
        // match each other.
        inked += !a.Near(kGreyPx, 0);
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(inked, 20);
  }
}

TEST(TextureCache, LoadsPicturesByResourcePathAndReportsMissingOnesOnce) {
  auto app = MakeHeadlessApp();
  ASSERT_TRUE(app);
  TempDir dir;
  std::filesystem::create_directories(dir.Path() / "Image");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
  std::string error;
  ASSERT_TRUE(SavePng(s, dir.Path() / "Image/Dot.png", error)) << error;
  SDL_FreeSurface(s);
  // Declared after dir, so it is destroyed first, while the folder it points to is still there.
  const ScopedResourceRoot root(dir.Path());

  TextureCache textures(app->Renderer());
  // Keys carry no extension: this finds the Dot.png saved above, and the error for a missing
  // picture names Image/Nope.png.
  SDL_Texture* dot = textures.Get("Image/Dot");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(textures.Get("Image/Dot"), dot);
  EXPECT_EQ(TextureCache::Size(dot).x, 8);
  EXPECT_EQ(TextureCache::Size(dot).y, 4);

  Log::ScopedCapture log;
  EXPECT_EQ(textures.Get("Image/Nope"), nullptr);
  // Asked for twice on purpose: both calls give null but only the first may log, or a missing
  // picture drawn in each frame would flood the log.
  EXPECT_EQ(textures.Get("Image/Nope"), nullptr);
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("Image/Nope.png"));
}

}  // namespace
}  // namespace tenfold
