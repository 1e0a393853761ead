// The game drawn at three times the design's pixels, as on a phone's 3x
// screen, against the same board at 1x: the digits must be rasterised at the
// window's pixels, with edges as sharp as at 1x, not a 1x picture scaled up.
// Both ways the game draws on a computer: headless (the software renderer
// into its own surface) and in a real window on an X server (a high-DPI
// window, the accelerated renderer where there is one).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

#include "ScenarioRun.h"
#include "sdl/PngFile.h"

namespace tenfold::e2e {
namespace {

// A picture as grey levels.
struct Grey {
  int width = 0, height = 0;
  std::vector<float> v;
  float At(int x, int y) const { return v[static_cast<size_t>(y) * width + x]; }
};

Grey Load(const std::filesystem::path& file) {
  Grey g;
  std::string error;
  SurfacePtr loaded = LoadPng(file, error);
  if (!loaded) return g;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  g.width = rgba->w;
  g.height = rgba->h;
  g.v.resize(static_cast<size_t>(g.width) * g.height);
  for (int y = 0; y < g.height; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < g.width; ++x)
      g.v[static_cast<size_t>(y) * g.width + x] = (row[4 * x] + row[4 * x + 1] + row[4 * x + 2]) / 3.f;
  }
  return g;
}

// The picture scaled up k times by linear interpolation: what a 1x frame
// stretched over a 3x screen looks like.
Grey ScaledUp(const Grey& g, int k) {
  Grey out;
  out.width = g.width * k;
  out.height = g.height * k;
  out.v.resize(static_cast<size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      const float sx = std::clamp((x + 0.5f) / k - 0.5f, 0.f, g.width - 1.f);
      const float sy = std::clamp((y + 0.5f) / k - 0.5f, 0.f, g.height - 1.f);
      const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
      const int x1 = std::min(x0 + 1, g.width - 1), y1 = std::min(y0 + 1, g.height - 1);
      const float fx = sx - x0, fy = sy - y0;
      const float top = g.At(x0, y0) * (1 - fx) + g.At(x1, y0) * fx;
      const float bottom = g.At(x0, y1) * (1 - fx) + g.At(x1, y1) * fx;
      out.v[static_cast<size_t>(y) * out.width + x] = top * (1 - fy) + bottom * fy;
    }
  return out;
}

struct Edges {
  int count = 0;
  double meanWidth = 0;  // pixels between 10 % and 90 % of the way across an edge
  long inkPixels = 0;    // pixels darker than halfway between paper and ink
};

// Along every row of the rect (design units, y down, times `scale` for
// pixels), each strong edge (a run of steps one way that changes the level
// by at least 60 of 255: a digit's stroke against its cell, not a grid line).
Edges MeasureEdges(const Grey& g, float scale, int x0, int y0, int x1, int y1) {
  Edges e;
  double widths = 0;
  const int px0 = static_cast<int>(x0 * scale), px1 = static_cast<int>(x1 * scale);
  const int py0 = static_cast<int>(y0 * scale), py1 = static_cast<int>(y1 * scale);
  for (int y = py0; y < py1; ++y) {
    int x = px0;
    while (x + 1 < px1) {
      const float step = g.At(x + 1, y) - g.At(x, y);
      if (std::abs(step) < 1.f) {
        ++x;
        continue;
      }
      const int dir = step > 0 ? 1 : -1;
      int end = x + 1;
      while (end + 1 < px1 && (g.At(end + 1, y) - g.At(end, y)) * dir >= 1.f) ++end;
      const float from = g.At(x, y), to = g.At(end, y);
      if (std::abs(to - from) >= 60.f) {
        int inside = 0;
        for (int k = x; k <= end; ++k) {
          const float t = (g.At(k, y) - from) / (to - from);
          inside += t > 0.1f && t < 0.9f ? 1 : 0;
        }
        widths += inside;
        ++e.count;
      }
      x = end;
    }
    for (int k = px0; k < px1; ++k) e.inkPixels += g.At(k, y) < 190.f ? 1 : 0;
  }
  e.meanWidth = e.count ? widths / e.count : 0;
  return e;
}

enum class DrawPath { Headless, Window };

const char* Name(DrawPath p) {
  return p == DrawPath::Window ? "window" : "headless";
}

// ctest lists each case with its printed parameter.
void PrintTo(DrawPath p, std::ostream* os) {
  *os << Name(p);
}

class CrispScenario : public ScenarioRun, public ::testing::WithParamInterface<DrawPath> {
 protected:
  // The board of a fresh player's first classic game, drawn in a window of
  // width x height pixels.
  Grey Shot(int width, int height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    std::filesystem::remove_all(data);
    extraArgs.clear();
    bareX.clear();
    FirstStart();
    extraArgs = "--window-size " + size;
    // The X server's screen just holds the window.
    if (GetParam() == DrawPath::Window) bareX = std::to_string(width) + " " + std::to_string(height);
    PlayOk("crisp_board.jsonl");
    const std::filesystem::path file = work / "board.png";
    Grey g = Load(file);
    std::error_code ec;
    std::filesystem::copy_file(file, shots / ("crisp_board_" + size + "_" + Name(GetParam()) + ".png"),
                               std::filesystem::copy_options::overwrite_existing, ec);
    return g;
  }
};

TEST_P(CrispScenario, DigitsAtThreeTimesThePixelsAreAsSharpAsAtOne) {
  const Grey one = Shot(720, 1280);
  const Grey three = Shot(2160, 3840);
  ASSERT_EQ(one.width, 720);
  ASSERT_EQ(three.width, 2160);
  ASSERT_EQ(three.height, 3840);

  // The opening's first three rows of digits (design units from the top left).
  const int x0 = 90, y0 = 210, x1 = 630, y1 = 390;
  const Edges e1 = MeasureEdges(one, 1.f, x0, y0, x1, y1);
  const Edges e3 = MeasureEdges(three, 3.f, x0, y0, x1, y1);
  const Edges stretched = MeasureEdges(ScaledUp(one, 3), 3.f, x0, y0, x1, y1);
  ASSERT_GT(e1.count, 200) << "no digits where the board's first rows should be";

  // Laid out in design units: the same digits cover nine times the pixels.
  EXPECT_NEAR(static_cast<double>(e3.inkPixels) / e1.inkPixels, 9.0, 1.5);
  // Three times the rows cross the strokes' edges.
  EXPECT_NEAR(static_cast<double>(e3.count) / e1.count, 3.0, 0.6);
  // An edge is as narrow in pixels at 3x as at 1x; the 1x picture stretched
  // to 3x (what scaling up would show) is told apart by the same measure.
  EXPECT_LE(e3.meanWidth, e1.meanWidth + 0.35) << "1x " << e1.meanWidth << ", 3x " << e3.meanWidth;
  EXPECT_GE(stretched.meanWidth, e1.meanWidth + 1.0)
      << "1x " << e1.meanWidth << ", 1x stretched " << stretched.meanWidth;
}

INSTANTIATE_TEST_SUITE_P(Paths, CrispScenario, ::testing::Values(DrawPath::Headless, DrawPath::Window),
                         [](const auto& info) { return info.param == DrawPath::Window ? "Window" : "Headless"; });

}  // namespace
}  // namespace tenfold::e2e
