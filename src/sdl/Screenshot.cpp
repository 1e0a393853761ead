#include "sdl/Screenshot.h"

#include <system_error>

#include "sdl/PngFile.h"
#include "sdl/SdlHandles.h"

namespace tenfold {

bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error) {
  int w = 0, h = 0;
  if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    error = std::string("screenshot: no renderer output: ") + SDL_GetError();
    return false;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
  if (!surface) {
    error = std::string("screenshot: ") + SDL_GetError();
    return false;
  }
  // Opaque RGB: the window has no meaningful alpha. The clip rect limits
  // drawing only; ReadPixels with no rect reads the whole output.
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
    error = std::string("screenshot: cannot read pixels: ") + SDL_GetError();
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::string why;
  if (!SavePng(surface.get(), file, why)) {
    error = "screenshot: cannot write " + file.string() + ": " + why;
    return false;
  }
  return true;
}

}  // namespace tenfold
