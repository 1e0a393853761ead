#pragma once
// Figures for the frame benchmark, collected only when asked for: set the
// environment variable TENFOLD_FRAME_STATS to a file name and the game writes,
// when it ends,
//   startup_to_input_ms <ms from the start of main to the end of the first
//                        frame in which the loading cover no longer holds input>
//   peak_rss_kb <the process's peak resident memory, where the system tells>
//   frame_cpu_us <CPU time of one frame> <1 drawn, 0 skipped> <nodes walked>
//                (one line per frame; the nodes every walk of the tree visited)
//   floor_cpu_us <CPU time of a bare clear-and-present of the same window>
// Frame times are the frame thread's CPU time: the settings writer's thread
// and the audio thread do not count against the frame.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace tenfold {

class FrameStats {
 public:
  // Reads TENFOLD_FRAME_STATS; the clock for start-up starts here.
  FrameStats();

  bool Enabled() const { return _file.has_value(); }
  void BeginFrame();
  // inputReady: the loading cover is down in this frame; drawn: the frame
  // was drawn and presented (not skipped as unchanged).
  void EndFrame(bool inputReady, bool drawn = true);
  // Times `frames` calls of a bare frame (clear and present) for the floor.
  void MeasureFloor(const std::function<void()>& bareFrame, int frames);
  void Write() const;

 private:
  std::optional<std::filesystem::path> _file;
  std::chrono::steady_clock::time_point _start;
  long _frameStartNs = 0;
  std::optional<double> _startupMs;
  std::vector<long> _frameMicros;
  std::vector<bool> _frameDrawn;
  std::vector<uint64_t> _frameWalked;
  uint64_t _walkedAtStart = 0;
  std::vector<long> _floorMicros;
};

}  // namespace tenfold
