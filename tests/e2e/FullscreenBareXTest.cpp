// F11 on an X server with no window manager (Xvfb): nobody answers a
// full-screen request there, so the game covers the display itself, lays its
// screen out for the real window, and gives the window its old place back on
// the second F11. Runs the real binary in a real window (fixtures script).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace tenfold {
namespace {

struct Geometry {
  int x = -1, y = -1, w = 0, h = 0;
  bool operator==(const Geometry&) const = default;
};

std::string RunShell(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  pclose(pipe);
  return out;
}

TEST(FullscreenBareXTest, F11CoversTheDisplayAndTheSecondGivesTheWindowBack) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("tenfold_fullscreen_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string script = std::string(TENFOLD_TESTS_DIR) + "/e2e/fixtures/fullscreen_bare_x.sh";
  const std::string out = RunShell("bash '" + script + "' '" + TENFOLD_BINARY + "' '" + dir.string() + "' '" +
                              dir.string() + "' 2>&1");
  std::istringstream lines(out);
  std::vector<Geometry> geometries;
  std::array<int, 3> pixel{-1, -1, -1};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "geometry") {
      Geometry g;
      words >> g.x >> g.y >> g.w >> g.h;
      geometries.push_back(g);
    } else if (kind == "pixel") {
      words >> pixel[0] >> pixel[1] >> pixel[2];
    }
  }
  ASSERT_EQ(geometries.size(), 3u) << out;
  const Geometry windowed = geometries[0], full = geometries[1], back = geometries[2];
  EXPECT_LT(windowed.w, 1280) << out;
  EXPECT_EQ(full, (Geometry{0, 0, 1280, 1024})) << out;
  // Near the bottom edge of the screen, in the middle: the game's own
  // background, not the black of a layout cropped to a smaller window.
  EXPECT_NE(pixel, (std::array<int, 3>{0, 0, 0})) << out;
  EXPECT_GT(pixel[0] + pixel[1] + pixel[2], 300) << out;
  EXPECT_EQ(back, windowed) << out;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tenfold
