#include "sdl/SdlEnvironment.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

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

namespace {

bool IsSet(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

}  // namespace

void SdlEnvironment::PreferWindowDrivers() {
#ifdef __EMSCRIPTEN__
  return;  // the browser's canvas is the one display there is
#endif
  if (IsSet("SDL_VIDEODRIVER") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return;
  ::setenv("SDL_VIDEODRIVER", "KMSDRM", 1);
}

bool SdlEnvironment::ShowsWindow(std::string_view videoDriver) {
  return !videoDriver.empty() && videoDriver != "offscreen" && videoDriver != "dummy" &&
         videoDriver != "evdev";
}

std::string SdlEnvironment::NoDisplayMessage(std::string_view detail) {
  std::string message = "no display to open the game's window on";
  if (!detail.empty()) message += " (" + std::string(detail) + ")";
  return message + "; run with --headless to play without a window (for example with --script over ssh)";
}

void SdlEnvironment::PreferQuietAudioDrivers() {
#ifdef __EMSCRIPTEN__
  return;  // the page's Web Audio is the one sound device there is
#endif
  if (IsSet("SDL_AUDIODRIVER")) return;
  std::ifstream in("/proc/asound/cards");
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (ListsSoundCard(text.str())) return;
  // The sound servers still reach a network or virtual device without a card.
  ::setenv("SDL_AUDIODRIVER", "pulseaudio,pipewire", 1);
}

bool SdlEnvironment::ListsSoundCard(std::string_view cards) {
  // A card's line opens with its number: " 0 [PCH            ]: HDA-Intel ...".
  std::size_t start = 0;
  while (start < cards.size()) {
    std::size_t end = cards.find('\n', start);
    if (end == std::string_view::npos) end = cards.size();
    std::string_view line = cards.substr(start, end - start);
    const std::size_t first = line.find_first_not_of(' ');
    if (first != std::string_view::npos && std::isdigit(static_cast<unsigned char>(line[first]))) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace tenfold
