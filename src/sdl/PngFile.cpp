/*
 * Turns a PNG file into a 32-bit surface and a surface back into a PNG file. The pair of functions
 * is chosen at compile time: SDL_image under Emscripten, libpng's png_image calls elsewhere. Both
 * report failure through the return value and put the library's own message in `error`, which they
 * leave untouched on success.
 */
#include "sdl/PngFile.h"

#ifdef __EMSCRIPTEN__
#include <SDL_image.h>
#else
#include <png.h>
#endif

namespace tenfold {

#ifdef __EMSCRIPTEN__

SurfacePtr LoadPng(const std::filesystem::path& file, std::string& error) {
  SurfacePtr loaded(IMG_Load(file.string().c_str()));
  if (!loaded) {
    error = IMG_GetError();
    return nullptr;
  }
  // IMG_Load picks the surface format to suit the file, so the pixels are converted to the one
  // layout callers expect. A failed conversion returns the null pointer with the reason set.
  SurfacePtr pixels(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_BGRA32, 0));
  if (!pixels) error = SDL_GetError();
  return pixels;
}

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
  if (IMG_SavePNG(surface, file.string().c_str()) == 0) return true;
  error = IMG_GetError();
  return false;
}

#else

SurfacePtr LoadPng(const std::filesystem::path& file, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.string().c_str())) {
    error = image.message;
    return nullptr;
  }
  // Set between the two read calls, this makes libpng convert whatever the file holds to four
  // bytes per pixel, in the byte order of the surface below.
  image.format = PNG_FORMAT_BGRA;
  SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                   static_cast<int>(image.height), 32, SDL_PIXELFORMAT_BGRA32));
  if (!pixels) {
    error = SDL_GetError();
    // A successful begin leaves libpng holding read state, so leaving before the finish call has
    // to free it.
    png_image_free(&image);
    return nullptr;
  }
  // The stride counts components, one byte each here.
  if (!png_image_finish_read(&image, nullptr, pixels->pixels, pixels->pitch, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return nullptr;
  }
  return pixels;
}

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
  if (!surface) {
    error = "no picture";
    return false;
  }
  const bool rgb = surface->format->format == SDL_PIXELFORMAT_RGB24;
  SurfacePtr converted;
  if (!rgb && surface->format->format != SDL_PIXELFORMAT_BGRA32) {
    // `converted` owns the copy until the function returns, so `surface` may point into it below.
    converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_BGRA32, 0));
    if (!converted) {
      error = SDL_GetError();
      return false;
    }
    surface = converted.get();
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface->w);
  image.height = static_cast<png_uint_32>(surface->h);
  image.format = rgb ? PNG_FORMAT_RGB : PNG_FORMAT_BGRA;
  const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
  const int written =
      png_image_write_to_file(&image, file.string().c_str(), 0, surface->pixels, surface->pitch, nullptr);
  if (locked) SDL_UnlockSurface(surface);
  if (!written) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

#endif

}  // namespace tenfold
