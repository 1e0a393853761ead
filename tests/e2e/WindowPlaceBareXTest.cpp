// The window opens where the player left it: a real window on a bare X
// server (fixtures/window_place_bare_x.sh), moved and resized in one run and
// found at the same place in the next.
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

TEST(WindowPlaceBareXTest, TheNextRunOpensWhereTheWindowWasLeft) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("tenfold_window_place_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string script = std::string(TENFOLD_TESTS_DIR) + "/e2e/fixtures/window_place_bare_x.sh";
  const std::string out = RunShell("bash '" + script + "' '" + TENFOLD_BINARY + "' '" + dir.string() + "' '" +
                                   dir.string() + "' 2>&1");
  std::istringstream lines(out);
  std::vector<Geometry> geometries;
  std::vector<int> exits;
  std::string stored;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "geometry") {
      Geometry g;
      words >> g.x >> g.y >> g.w >> g.h;
      geometries.push_back(g);
    } else if (kind == "exit") {
      int code = -1;
      words >> code;
      exits.push_back(code);
    } else if (kind == "stored") {
      words >> stored;
    }
  }
  ASSERT_EQ(geometries.size(), 3u) << out;
  const Geometry first = geometries[0], moved = geometries[1], again = geometries[2];
  // The default: portrait, 90 % of the screen's height, centred, all of it on the screen.
  EXPECT_LT(first.w, first.h) << out;
  EXPECT_NEAR(first.h, 1024 * 0.9, 1) << out;
  EXPECT_NEAR(first.x + first.w / 2, 640, 1) << out;
  EXPECT_GE(first.y, 0) << out;
  EXPECT_LE(first.y + first.h, 1024) << out;

  EXPECT_EQ(moved, (Geometry{100, 60, 450, 800})) << out;
  EXPECT_EQ(stored, "100,60,450,800") << out;
  EXPECT_EQ(again, moved) << out;
  EXPECT_EQ(exits, (std::vector<int>{0, 0})) << "closing the window is a normal end\n" << out;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tenfold
