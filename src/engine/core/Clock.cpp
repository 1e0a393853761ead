/*
 * Advances game time by hand-fed steps or by steady_clock readings taken at frame start.
 */
#include "engine/core/Clock.h"

namespace tenfold {

void ManualClock::Step(float dt) {
  ++_frame;
  _time += dt;
  _delta = dt;
}

void ManualClock::SetTime(double seconds) {
  _time = seconds;
}

RealClock::RealClock() : _start(std::chrono::steady_clock::now()), _last(_start) {}

void RealClock::BeginFrame() {
  const auto now = std::chrono::steady_clock::now();
  // One reading serves both differences, so no time is lost between frames.
  ++_frame;
  _delta = std::chrono::duration<float>(now - _last).count();
  _time = std::chrono::duration<double>(now - _start).count();
  _last = now;
}

}  // namespace tenfold
