// The choices made before SDL starts: which sound card lists mean ALSA is worth
// probing, and which video drivers show a window.
#include <gtest/gtest.h>

#include "sdl/SdlEnvironment.h"

namespace tenfold {
namespace {

TEST(SdlEnvironment, ASoundCardIsALineOpeningWithItsNumber) {
  struct Case {
    const char* cards;
    bool listed;
  };
  const Case cases[] = {
      {"", false},
      {"--- no soundcards ---\n", false},
      {" 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n                      HDA Intel PCH at 0xf7f10000 irq 32\n",
       true},
      {"   1 [Loopback       ]: Loopback - Loopback", true},
  };
  for (const Case& c : cases) EXPECT_EQ(SdlEnvironment::ListsSoundCard(c.cards), c.listed) << c.cards;
}

TEST(SdlEnvironment, OnlyRealVideoDriversShowAWindowAndTheRefusalNamesHeadless) {
  for (const char* driver : {"x11", "wayland", "KMSDRM", "windows", "cocoa"})
    EXPECT_TRUE(SdlEnvironment::ShowsWindow(driver)) << driver;
  for (const char* driver : {"", "offscreen", "dummy", "evdev"}) EXPECT_FALSE(SdlEnvironment::ShowsWindow(driver)) << driver;
  EXPECT_NE(SdlEnvironment::NoDisplayMessage("x").find("--headless"), std::string::npos);
}

}  // namespace
}  // namespace tenfold
