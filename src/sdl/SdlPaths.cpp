/*
 * Asks SDL for a folder, copies the returned string into a path and frees SDL's buffer.
 */
#include "sdl/SdlPaths.h"

#include <SDL.h>

namespace tenfold::SdlPaths {

std::optional<std::filesystem::path> PrefPath(const std::string& org, const std::string& app,
                                              std::string& error) {
  char* p = SDL_GetPrefPath(org.c_str(), app.c_str());
  if (!p) {
    // SDL_GetError is read straight away, before another SDL call can replace the message.
    error = std::string("no user data folder: ") + SDL_GetError();
    return std::nullopt;
  }
  std::filesystem::path path(p);
  SDL_free(p);
  return path;
}

std::optional<std::filesystem::path> BasePath() {
  char* p = SDL_GetBasePath();
  if (!p) return std::nullopt;
  std::filesystem::path path(p);
  SDL_free(p);
  return path;
}

}  // namespace tenfold::SdlPaths
