#pragma once
// Writes what the renderer has drawn this frame to a PNG file. Call it after
// drawing and before presenting: the back buffer is undefined after a present.
#include <filesystem>
#include <string>

struct SDL_Renderer;

namespace tenfold {

// Creates the file's folder when needed. false and a message on failure.
bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error);

}  // namespace tenfold
