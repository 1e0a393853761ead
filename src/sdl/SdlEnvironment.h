#pragma once
// Process-wide choices that must be made before SDL starts: the headless
// drivers. Without SDL_FRAMEBUFFER_ACCELERATION=0 the offscreen video driver
// quietly loads a CPU OpenGL stack (far more memory, unbounded growth on small
// machines), so headless runs always set both video variables together.
//
// A windowed run must not slide into a driver that shows nothing: with no
// display server SDL falls back to the offscreen driver, and the game would
// run unseen (and unpaced) until killed. And on a machine without a sound
// card ALSA prints a screenful of its own errors while SDL probes it; it is
// left out of the probe then, so the game says once that sound is off.
#include <string>
#include <string_view>

namespace tenfold {

struct SdlEnvironment {
  // Offscreen video with the software framebuffer, dummy audio. Overrides
  // whatever the environment said: a headless run must never open a window.
  static void UseHeadlessDrivers();
  // True when the video driver variable asks for the offscreen driver.
  static bool IsHeadless();

  // For a windowed run: with no driver chosen and neither an X nor a Wayland
  // display named, only the console's KMSDRM driver could show a window, so
  // it is the only one tried (the others print noise and then fail or fall
  // back to offscreen).
  static void PreferWindowDrivers();
  // False for the drivers that run without showing anything.
  static bool ShowsWindow(std::string_view videoDriver);
  // What a windowed run says when no driver can show a window.
  static std::string NoDisplayMessage(std::string_view detail);

  // With no audio driver chosen and no ALSA sound card, the probe skips ALSA.
  static void PreferQuietAudioDrivers();
  // True when the text of /proc/asound/cards lists at least one card.
  static bool ListsSoundCard(std::string_view cards);
};

}  // namespace tenfold
