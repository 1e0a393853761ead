#pragma once
// Process-wide choices that must be made before SDL starts: the headless
// drivers. Without SDL_FRAMEBUFFER_ACCELERATION=0 the offscreen video driver
// quietly loads a CPU OpenGL stack (far more memory, unbounded growth on small
// machines), so headless runs always set both video variables together.

namespace tenfold {

struct SdlEnvironment {
  // Offscreen video with the software framebuffer, dummy audio. Overrides
  // whatever the environment said: a headless run must never open a window.
  static void UseHeadlessDrivers();
  // True when the video driver variable asks for the offscreen driver.
  static bool IsHeadless();
};

}  // namespace tenfold
