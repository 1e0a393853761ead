#pragma once
// The engine clock: frame count, game time in seconds and the last frame's
// duration. Game logic reads time only through IClock, never the wall clock, so
// tests drive it by hand (ManualClock) and headless runs step it at a fixed rate.

#include <chrono>
#include <cstdint>

namespace tenfold {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual uint32_t FrameCount() const = 0;
  virtual double Time() const = 0;      // game seconds since start
  virtual float DeltaTime() const = 0;  // duration of the last frame, seconds
};

// A clock moved only by its owner: tests and the fixed-step headless mode.
class ManualClock : public IClock {
 public:
  uint32_t FrameCount() const override { return _frame; }
  double Time() const override { return _time; }
  float DeltaTime() const override { return _delta; }

  // One frame passes: frame + 1, time += dt.
  void Step(float dt = 1.f / 60);
  // Jumps the game time without counting a frame.
  void SetTime(double seconds);

 private:
  uint32_t _frame = 0;
  double _time = 0.0;
  float _delta = 0.f;
};

// The real-time clock of the interactive game, based on steady_clock so that a
// change of the system time cannot move game time backwards.
class RealClock : public IClock {
 public:
  RealClock();
  uint32_t FrameCount() const override { return _frame; }
  double Time() const override { return _time; }
  float DeltaTime() const override { return _delta; }

  // Called once at the start of each frame.
  void BeginFrame();

 private:
  std::chrono::steady_clock::time_point _start;
  std::chrono::steady_clock::time_point _last;
  uint32_t _frame = 0;
  double _time = 0.0;
  float _delta = 0.f;
};

}  // namespace tenfold
