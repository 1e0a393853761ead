// The window's first place: the remembered one made to fit the displays of
// this run, or the portrait default; and the stored text it comes from.
#include "sdl/WindowPlace.h"

#include <gtest/gtest.h>

namespace tenfold {

void PrintTo(const WindowRect& r, std::ostream* out) {
  *out << r.x << "," << r.y << " " << r.w << "x" << r.h;
}

namespace {

using WindowPlace::Choose;

constexpr float kW = 720.f, kH = 1280.f;
const WindowRect kLaptop{0, 0, 1920, 1040};  // usable area under a 40 px panel
const WindowRect kRightMonitor{1920, 0, 1280, 1024};

TEST(WindowPlaceTest, TheDefaultIsPortraitAndFitsTheDisplay) {
  struct Case {
    const char* name;
    WindowRect display;
    WindowRect expected;
  };
  const Case cases[] = {
      {"wide display: 90 % of its height", kLaptop, {697, 52, 526, 936}},
      {"small netbook", {0, 0, 1024, 576}, {366, 29, 291, 518}},
      {"narrow portrait display: 90 % of its width", {0, 0, 400, 1000}, {20, 180, 360, 640}},
      {"a second display to the left", {-1280, 0, 1280, 1024}, {-899, 51, 518, 921}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowPlace::Default(c.display, kW, kH), c.expected) << c.name;
    EXPECT_EQ(Choose(std::nullopt, {c.display}, kW, kH), c.expected) << c.name;
  }
  // Not even a display to ask: a modest screen is assumed.
  const WindowRect none = Choose(std::nullopt, {}, kW, kH);
  EXPECT_LT(none.w, none.h);
  EXPECT_LE(none.y + none.h, 800);
}

TEST(WindowPlaceTest, TheRememberedPlaceIsKeptWhereItStillFits) {
  struct Case {
    const char* name;
    WindowRect stored;
    std::vector<WindowRect> displays;
    WindowRect expected;
  };
  const std::vector<WindowRect> both{kLaptop, kRightMonitor};
  const Case cases[] = {
      {"as left", {100, 50, 450, 800}, {kLaptop}, {100, 50, 450, 800}},
      {"landscape, as the player made it", {10, 10, 1200, 700}, {kLaptop}, {10, 10, 1200, 700}},
      {"on the second monitor", {2200, 100, 500, 900}, both, {2200, 100, 500, 900}},
      {"half over the right edge: moved in", {1700, 100, 450, 800}, {kLaptop}, {1470, 100, 450, 800}},
      {"above the top: moved down", {100, -300, 450, 800}, {kLaptop}, {100, 0, 450, 800}},
      {"mostly on the second monitor: goes there", {1800, 0, 500, 900}, both, {1920, 0, 500, 900}},
      // Taller than the display it is on now: shrunk to fit, keeping its shape.
      {"too tall for this display", {0, 0, 900, 1600}, {{0, 0, 1366, 728}}, {0, 0, 409, 728}},
      {"the second monitor is gone", {2200, 100, 500, 900}, {kLaptop}, {697, 52, 526, 936}},
  };
  for (const Case& c : cases) EXPECT_EQ(Choose(c.stored, c.displays, kW, kH), c.expected) << c.name;
}

TEST(WindowPlaceTest, TheStoredTextRoundTripsAndAnythingElseIsRefused) {
  const WindowRect place{-1280, 24, 450, 800};
  EXPECT_EQ(WindowPlace::Format(place), "-1280,24,450,800");
  EXPECT_EQ(WindowPlace::Parse(WindowPlace::Format(place)), place);
  for (const char* bad : {"", "1,2,3", "1,2,450,800,5", "1, 2,450,800", "a,b,c,d", "1,2,450,800x", "1,2,100,800",
                          "1,2,450,200", "1,2,-450,800", "1,2,450,99999999999", "0,0,70000,70000"})
    EXPECT_EQ(WindowPlace::Parse(bad), std::nullopt) << '"' << bad << '"';
}

}  // namespace
}  // namespace tenfold
