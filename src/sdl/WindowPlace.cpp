/*
 * Turns a window place into text and back, and picks the rectangle to open with. Text goes through
 * Parse, whose result, or its nullopt, is what Choose takes as the stored place; Choose falls back
 * to Default when there is nothing usable. All of it is plain arithmetic on the arguments, with no
 * state kept between calls.
 */
#include "sdl/WindowPlace.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace tenfold::WindowPlace {

namespace {

int64_t OverlapArea(const WindowRect& a, const WindowRect& b) {
  const int64_t w = std::min<int64_t>(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const int64_t h = std::min<int64_t>(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  // Both sides are tested because two negative ones, from rectangles apart in x and in y, would
  // multiply to a positive area.
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

std::string Format(const WindowRect& p) {
  return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.w) + "," + std::to_string(p.h);
}

std::optional<WindowRect> Parse(std::string_view text) {
  int values[4] = {};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (at == end || *at != ',') return std::nullopt;
      ++at;
    }
    // A minus sign is accepted, as a display left of or above the first has negative coordinates;
    // leading spaces and a plus sign are not.
    const auto [next, ec] = std::from_chars(at, end, values[i]);
    if (ec != std::errc() || next == at) return std::nullopt;
    at = next;
  }
  // Text left over after the fourth number spoils the whole value, as in "10,20,400,800px".
  if (at != end) return std::nullopt;
  const WindowRect place{values[0], values[1], values[2], values[3]};
  // A window as large as a wall of screens is no place a player left.
  constexpr int kLargest = 1 << 16;
  if (place.w < kMinWidth || place.h < kMinHeight || place.w > kLargest || place.h > kLargest) return std::nullopt;
  return place;
}

WindowRect Default(const WindowRect& display, float designWidth, float designHeight) {
  // For a 1920 x 1080 display and a 720 x 1280 design, h is 972 and w 546, placed at 687,54. The
  // width limit below takes over only on displays narrower than the design's shape.
  int h = static_cast<int>(display.h * 0.9f);
  int w = static_cast<int>(h * designWidth / designHeight);
  if (w > display.w * 0.9f) {
    w = static_cast<int>(display.w * 0.9f);
    h = static_cast<int>(w * designHeight / designWidth);
  }
  // The minimum size comes before the shape and the display: on a smaller display the window
  // sticks out equally on both sides.
  w = std::max(w, kMinWidth);
  h = std::max(h, kMinHeight);
  return {display.x + (display.w - w) / 2, display.y + (display.h - h) / 2, w, h};
}

WindowRect Choose(const std::optional<WindowRect>& stored, const std::vector<WindowRect>& displays,
                  float designWidth, float designHeight) {
  const std::vector<WindowRect> screens = displays.empty() ? std::vector<WindowRect>{{0, 0, 1280, 800}} : displays;
  if (!stored) return Default(screens.front(), designWidth, designHeight);
  const WindowRect* best = nullptr;
  int64_t bestArea = 0;
  for (const WindowRect& screen : screens) {
    const int64_t area = OverlapArea(*stored, screen);
    // Strictly greater, so a tie keeps the earlier display and no overlap at all leaves best null.
    if (area > bestArea) {
      best = &screen;
      bestArea = area;
    }
  }
  if (!best) return Default(screens.front(), designWidth, designHeight);
  const WindowRect& d = *best;
  WindowRect place = *stored;
  if (place.w > d.w || place.h > d.h) {
    // One factor for both sides keeps the shape: 1200 x 2160 on a 1920 x 1080 display gets 0.5 and
    // becomes 600 x 1080. The minimum size is itself capped at the display, so raising a side to
    // it cannot make the window too large again.
    const double scale = std::min(static_cast<double>(d.w) / place.w, static_cast<double>(d.h) / place.h);
    place.w = std::max(static_cast<int>(place.w * scale), std::min(kMinWidth, d.w));
    place.h = std::max(static_cast<int>(place.h * scale), std::min(kMinHeight, d.h));
  }
  // std::clamp needs a lower bound no greater than the upper one, which the inner max ensures.
  place.x = std::clamp(place.x, d.x, std::max(d.x, d.x + d.w - place.w));
  place.y = std::clamp(place.y, d.y, std::max(d.y, d.y + d.h - place.h));
  return place;
}

}  // namespace tenfold::WindowPlace
