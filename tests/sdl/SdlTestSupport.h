#pragma once
// Helpers for the SDL backend tests: headless drivers, a temporary folder,
// and reading pixels back from a saved PNG. Every test here runs on fresh
// scene services and the game's assets (FreshScenePerTest.cpp).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "sdl/PngFile.h"
#include "sdl/SdlApp.h"
#include "sdl/SdlEnvironment.h"

namespace tenfold::testing {

inline void UseHeadlessSdl() {
  SdlEnvironment::UseHeadlessDrivers();
}

inline std::unique_ptr<SdlApp> MakeHeadlessApp(int windowW = 0, int windowH = 0) {
  UseHeadlessSdl();
  SdlAppConfig config;
  config.headless = true;
  config.windowWidth = windowW;
  config.windowHeight = windowH;
  std::string error;
  auto app = SdlApp::Create(config, error);
  EXPECT_TRUE(app) << error;
  return app;
}

// A fresh folder under the system temp dir, removed at the end of the test.
class TempDir {
 public:
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    _path = std::filesystem::temp_directory_path() / ("tenfold_sdl_" + std::string(info->test_suite_name()) +
                                                      "_" + info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool Near(Rgb o, int tol = 8) const {
    return std::abs(r - o.r) <= tol && std::abs(g - o.g) <= tol && std::abs(b - o.b) <= tol;
  }
};

inline std::ostream& operator<<(std::ostream& os, Rgb c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// A PNG read back as 32-bit pixels.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    std::string error;
    if (SurfacePtr loaded = LoadPng(file, error))
      _surface = SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0);
  }
  ~Picture() { SDL_FreeSurface(_surface); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool Ok() const { return _surface != nullptr; }
  int Width() const { return _surface ? _surface->w : 0; }
  int Height() const { return _surface ? _surface->h : 0; }
  Rgb At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2]};
  }
  // Variance of the pixels' brightness: 0 for a blank picture.
  double BrightnessVariance() const {
    double sum = 0, sum2 = 0;
    const double n = static_cast<double>(Width()) * Height();
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x) {
        const Rgb c = At(x, y);
        const double v = (c.r + c.g + c.b) / 3.0;
        sum += v;
        sum2 += v * v;
      }
    const double mean = sum / n;
    return sum2 / n - mean * mean;
  }
  // Pixels in the rectangle (pixel coordinates, y down) that differ from c.
  int CountDifferent(int x0, int y0, int x1, int y1, Rgb c, int tol = 8) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += At(x, y).Near(c, tol) ? 0 : 1;
    return n;
  }

 private:
  SDL_Surface* _surface = nullptr;
};

}  // namespace tenfold::testing
