#pragma once
// Where the game's window opens, and the text its place is kept as between
// runs ("x,y,w,h": window coordinates, the client area without the frame).
//
// The first window of a run goes where the player last left it, as long as
// that still makes sense on the displays there are now: a place on a display
// that is gone, or so large that it no longer fits, is not taken as it is.
// Choose puts the window on the display it overlaps most, shrunk to that
// display's usable area (keeping its shape) and moved fully inside it; a
// place that overlaps no display gives the default. The default is portrait
// at the design's shape, 90 % of the usable height (or width, whichever binds
// first), centred on the first display.
//
// No SDL here: the SdlApp asks SDL for the displays and hands them in.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

struct WindowRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const WindowRect&) const = default;
};

namespace WindowPlace {

// Smaller windows are refused: nothing on a screen is legible below this.
inline constexpr int kMinWidth = 180;
inline constexpr int kMinHeight = 320;

std::string Format(const WindowRect& place);
// Four integers joined by commas, the size at least the minimum; anything
// else (a damaged or hand-edited value) is nullopt.
std::optional<WindowRect> Parse(std::string_view text);

WindowRect Default(const WindowRect& display, float designWidth, float designHeight);
// `displays` are the usable areas of the displays, the first one first; none
// is treated as one 1280 x 800 display.
WindowRect Choose(const std::optional<WindowRect>& stored, const std::vector<WindowRect>& displays,
                  float designWidth, float designHeight);

}  // namespace WindowPlace
}  // namespace tenfold
