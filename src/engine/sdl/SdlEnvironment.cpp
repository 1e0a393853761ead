/*
 * Writes SDL's driver choices into the process environment, replacing existing values, and
 * recognises a headless run by reading the video variable back.
 */
#include "engine/sdl/SdlEnvironment.h"

#include <cstdlib>
#include <cstring>

namespace tenfold {

void SdlEnvironment::UseHeadlessDrivers() {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

bool SdlEnvironment::IsHeadless() {
  const char* v = std::getenv("SDL_VIDEODRIVER");
  return v && std::strcmp(v, "offscreen") == 0;
}

}  // namespace tenfold
