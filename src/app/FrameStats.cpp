/*
 * Gathers CPU times and node counts in memory and writes them as text lines in one go. Without a
 * file name from the environment, measuring and writing return at once. BeginFrame takes the
 * readings that EndFrame subtracts, so both must run in pairs on the same thread.
 */
#include "app/FrameStats.h"

#include "engine/scene/SceneWalk.h"

#include <time.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace tenfold {

namespace {
long PeakRssKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  // The number starts after the six characters of the label; strtol skips the padding and stops at
  // the unit.
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

long ThreadCpuNs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<long>(ts.tv_sec) * 1000000000L + ts.tv_nsec;
}
}  // namespace

FrameStats::FrameStats() : _start(std::chrono::steady_clock::now()) {
  if (const char* f = std::getenv("TENFOLD_FRAME_STATS"); f && *f) {
    _file = std::filesystem::path(f);
    _frameMicros.reserve(4096);
  }
}

void FrameStats::BeginFrame() {
  if (!_file) return;
  _frameStartNs = ThreadCpuNs();
  _walkedAtStart = NodesWalked();
}

void FrameStats::EndFrame(bool inputReady, bool drawn) {
  if (!_file) return;
  // Adding 500 rounds to the nearest microsecond: 1499 ns gives 1, 1500 ns gives 2.
  _frameMicros.push_back((ThreadCpuNs() - _frameStartNs + 500) / 1000);
  _frameDrawn.push_back(drawn);
  _frameWalked.push_back(NodesWalked() - _walkedAtStart);
  if (inputReady && !_startupMs)
    _startupMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
}

void FrameStats::MeasureFloor(const std::function<void()>& bareFrame, int frames) {
  if (!_file) return;
  for (int i = 0; i < frames; ++i) {
    const long begin = ThreadCpuNs();
    bareFrame();
    _floorMicros.push_back((ThreadCpuNs() - begin + 500) / 1000);
  }
}

void FrameStats::Write() const {
  if (!_file) return;
  std::ofstream out(*_file, std::ios::trunc);
  out << "startup_to_input_ms " << (_startupMs ? *_startupMs : -1.0) << '\n';
  out << "peak_rss_kb " << PeakRssKb() << '\n';
  // EndFrame appends to all three vectors together, so one index reads the same frame in each.
  for (size_t i = 0; i < _frameMicros.size(); ++i)
    out << "frame_cpu_us " << _frameMicros[i] << ' ' << (_frameDrawn[i] ? 1 : 0) << ' ' << _frameWalked[i]
        << '\n';
  for (long us : _floorMicros) out << "floor_cpu_us " << us << '\n';
}

}  // namespace tenfold
