#include "app/FrameStats.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace tenfold {

namespace {
long PeakRssKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}
}  // namespace

FrameStats::FrameStats() : _start(std::chrono::steady_clock::now()) {
  if (const char* f = std::getenv("TENFOLD_FRAME_STATS"); f && *f) {
    _file = std::filesystem::path(f);
    _frameMicros.reserve(4096);
  }
}

void FrameStats::BeginFrame() {
  if (_file) _frameStart = std::clock();
}

void FrameStats::EndFrame(bool inputReady) {
  if (!_file) return;
  const std::clock_t now = std::clock();
  _frameMicros.push_back(static_cast<long>((now - _frameStart) * 1000000.0 / CLOCKS_PER_SEC));
  if (inputReady && !_startupMs)
    _startupMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
}

void FrameStats::Write() const {
  if (!_file) return;
  std::ofstream out(*_file, std::ios::trunc);
  out << "startup_to_input_ms " << (_startupMs ? *_startupMs : -1.0) << '\n';
  out << "peak_rss_kb " << PeakRssKb() << '\n';
  for (long us : _frameMicros) out << "frame_cpu_us " << us << '\n';
}

}  // namespace tenfold
