#pragma once
// Figures for the frame benchmark, collected only when asked for: set the
// environment variable TENFOLD_FRAME_STATS to a file name and the game writes,
// when it ends,
//   startup_to_input_ms <ms from the start of main to the end of the first
//                        frame in which the loading cover no longer holds input>
//   peak_rss_kb <the process's peak resident memory, where the system tells>
//   frame_cpu_us <CPU time of one frame>      (one line per frame)
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <vector>

namespace tenfold {

class FrameStats {
 public:
  // Reads TENFOLD_FRAME_STATS; the clock for start-up starts here.
  FrameStats();

  bool Enabled() const { return _file.has_value(); }
  void BeginFrame();
  // inputReady: the loading cover is down in this frame.
  void EndFrame(bool inputReady);
  void Write() const;

 private:
  std::optional<std::filesystem::path> _file;
  std::chrono::steady_clock::time_point _start;
  std::clock_t _frameStart = 0;
  std::optional<double> _startupMs;
  std::vector<long> _frameMicros;
};

}  // namespace tenfold
