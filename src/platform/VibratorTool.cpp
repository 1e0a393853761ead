/*
 * Turns vibration requests into host calls at a limited rate: StartVibrator only arms a counter,
 * and the Scheduler's per-frame call to Update does the sending.
 */
#include "platform/VibratorTool.h"

#include "foundation/Callback.h"
#include "foundation/Scheduler.h"
#include "platform/InlandSdkTools.h"

namespace tenfold {

VibratorTool::VibratorTool()
    : _scheduler(&Scheduler::Instance()),
      _storedState(kStateKey, 1),
      _vibratorState(_storedState.Value() == 1) {
  // Its step only asks the host for a shock: nothing on screen changes.
  _scheduler->AddUpdater(MAKE_CALLBACK(this, &VibratorTool::Update), true);
}

VibratorTool::~VibratorTool() {
  _scheduler->RemoveUpdater(MAKE_CALLBACK(this, &VibratorTool::Update));
}

void VibratorTool::StartVibrator(int64_t time, int amplitude) {
  (void)time;
  (void)amplitude;
  if (_vibratorState && _needVibrate == 0) _needVibrate = 2;
}

void VibratorTool::SetVibratorState(bool on) {
  _vibratorState = on;
  _storedState.SetValue(on ? 1 : 0);
}

void VibratorTool::Update() {
  if (_needVibrate <= 0) return;
  // Armed at 2, the first step sends the shock and leaves 1; the second sends nothing and leaves
  // 0, and from then on a request can arm it again.
  if (_needVibrate == 2) {
    InlandSdkTools::Instance().Call("StartShock", {HostArg{kShockMilliseconds}, HostArg{kShockAmplitude}});
  }
  --_needVibrate;
}

}  // namespace tenfold
