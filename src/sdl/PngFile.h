#pragma once
// PNG files, the one picture format the game reads (its pictures) and writes
// (screenshots): libpng on the desktop, SDL_image in the browser build (which
// builds its own SDL_image with just that format). Loading no general image
// library keeps the decoders of formats the game never meets (JPEG, TIFF,
// WebP and what those bring) out of the process.
#include <filesystem>
#include <string>

#include "sdl/SdlHandles.h"

namespace tenfold {

// The picture as 32-bit pixels with straight alpha (SDL_PIXELFORMAT_BGRA32,
// bytes B, G, R, A); nullptr and the reason when it cannot be read.
SurfacePtr LoadPng(const std::filesystem::path& file, std::string& error);

// Writes the surface as a PNG: RGB for an RGB24 surface, else RGBA. False and
// the reason when it cannot be written.
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);

}  // namespace tenfold
