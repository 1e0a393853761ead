// PNG files: pixels and straight alpha survive a write and a read, an RGB
// screenshot stays RGB, and what is no PNG gives a reason, not a picture.
#include <fstream>

#include "SdlTestSupport.h"
#include "sdl/PngFile.h"

namespace tenfold {
namespace {

using testing::TempDir;

// Rows are stepped by pitch, the bytes SDL keeps per row, since padding can make that more than w
// * 4. The x * 4 step holds only for four-byte pixels, and the value returned is still packed in
// the surface's own format, so callers unpack it with that same surface's format.
Uint32 PixelAt(SDL_Surface* s, int x, int y) {
  return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

TEST(PngFile, PixelsAndStraightAlphaSurviveAWriteAndARead) {
  TempDir dir;
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32));
  ASSERT_TRUE(picture);
  const SDL_Color colours[] = {{10, 200, 30, 255}, {255, 0, 0, 128}, {0, 0, 0, 0},
                               {1, 2, 3, 4},        {250, 251, 252, 253}, {90, 60, 30, 200}};
  for (int i = 0; i < 6; ++i) {
    const SDL_Color c = colours[i];
    SDL_Rect px{i % 3, i / 3, 1, 1};
    // SDL_FillRect stores the mapped value without blending, so an alpha of 128 or 0 lands in the
    // surface as given. Entry 4 goes to column 1, row 1, and the read below uses the same sum.
    SDL_FillRect(picture.get(), &px, SDL_MapRGBA(picture->format, c.r, c.g, c.b, c.a));
  }
  std::string error;
  ASSERT_TRUE(SavePng(picture.get(), dir.Path() / "p.png", error)) << error;
  SurfacePtr back = LoadPng(dir.Path() / "p.png", error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->w, 3);
  EXPECT_EQ(back->h, 2);
  for (int i = 0; i < 6; ++i) {
    Uint8 r, g, b, a;
    SDL_GetRGBA(PixelAt(back.get(), i % 3, i / 3), back->format, &r, &g, &b, &a);
    const SDL_Color c = colours[i];
    EXPECT_EQ(a, c.a) << i;
    if (c.a == 0) continue;  // a fully transparent pixel's colour is nobody's
    EXPECT_EQ(r, c.r) << i;
    EXPECT_EQ(g, c.g) << i;
    EXPECT_EQ(b, c.b) << i;
  }
}

TEST(PngFile, AnRgbScreenshotIsWrittenWithoutAlphaAndWhatIsNoPngIsRefused) {
  TempDir dir;
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 24, SDL_PIXELFORMAT_RGB24));
  ASSERT_TRUE(shot);
  SDL_FillRect(shot.get(), nullptr, SDL_MapRGB(shot->format, 7, 8, 9));
  std::string error;
  ASSERT_TRUE(SavePng(shot.get(), dir.Path() / "shot.png", error)) << error;
  std::ifstream file(dir.Path() / "shot.png", std::ios::binary);
  // Zeroed first, so a short read leaves 0 at index 25 and fails the check for 2. In a PNG that
  // byte follows the signature, the chunk head, both sizes and the bit depth: 8 + 8 + 8 + 1 = 25.
  char header[26] = {};
  file.read(header, sizeof header);
  EXPECT_EQ(header[25], 2) << "colour type 2: RGB, no alpha channel";
  SurfacePtr back = LoadPng(dir.Path() / "shot.png", error);
  ASSERT_TRUE(back) << error;
  Uint8 r, g, b, a;
  SDL_GetRGBA(PixelAt(back.get(), 1, 1), back->format, &r, &g, &b, &a);
  EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{7, 8, 9, 255}));

  // The temporary stream closes at the semicolon, so the text is on disk before the load.
  std::ofstream(dir.Path() / "text.png") << "not a picture";
  // Cleared before each refusal, or a reason left by the one before would pass for this one.
  error.clear();
  EXPECT_FALSE(LoadPng(dir.Path() / "text.png", error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(LoadPng(dir.Path() / "missing.png", error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(SavePng(shot.get(), dir.Path() / "no-such-folder" / "x.png", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace tenfold
