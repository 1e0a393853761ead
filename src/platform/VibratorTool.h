#pragma once
// A short vibration on demand (merges, bombs). StartVibrator arms a countdown
// of two frames when vibration is on and none is armed; the frame step asks the
// host for "StartShock" (50 ms as a 64-bit value, amplitude 6) when the
// countdown is 2 and counts it down, so at most one vibration starts every two
// frames however often the game asks. The switch is stored as the int
// "key_VibatorState" (1 on, the default; 0 off).
//
// The frame step is a per-frame callback on the Scheduler, registered when the
// tool is created. On the desktop the host ignores "StartShock".

#include <cstdint>

#include "foundation/PrefsValue.h"
#include "foundation/Singleton.h"

namespace tenfold {

class Scheduler;

class VibratorTool : public Singleton<VibratorTool> {
 public:
  inline static constexpr const char* kStateKey = "key_VibatorState";
  inline static constexpr int64_t kShockMilliseconds = 50;
  inline static constexpr int kShockAmplitude = 6;

  VibratorTool();
  ~VibratorTool() override;

  // The arguments are accepted for the callers' sake; every shock is the same.
  void StartVibrator(int64_t time = kShockMilliseconds, int amplitude = kShockAmplitude);
  void SetVibratorState(bool on);
  bool GetVibratorState() const { return _vibratorState; }

  // The per-frame step (the Scheduler calls it).
  void Update();

 private:
  Scheduler* _scheduler;  // created before the tool, so it outlives it
  PrefsInt _storedState;
  bool _vibratorState;
  int _needVibrate = 0;
};

}  // namespace tenfold
