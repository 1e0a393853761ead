#include "platform/VibratorTool.h"

#include "foundation/Callback.h"
#include "foundation/Scheduler.h"
#include "platform/InlandSdkTools.h"

namespace tenfold {

VibratorTool::VibratorTool()
    : _scheduler(&Scheduler::Instance()),
      _storedState(kStateKey, 1),
      _vibatorState(_storedState.Value() == 1) {
  // Its step only asks the host for a shock: nothing on screen changes.
  _scheduler->AddUpdator(MAKE_CALLBACK(this, &VibratorTool::Update), true);
}

VibratorTool::~VibratorTool() {
  _scheduler->RemoveUpdator(MAKE_CALLBACK(this, &VibratorTool::Update));
}

void VibratorTool::StartVibrator(int64_t time, int amplitude) {
  (void)time;
  (void)amplitude;
  if (_vibatorState && _needVivrate == 0) _needVivrate = 2;
}

void VibratorTool::SetVibratorState(bool on) {
  _vibatorState = on;
  _storedState.SetValue(on ? 1 : 0);
}

void VibratorTool::Update() {
  if (_needVivrate <= 0) return;
  if (_needVivrate == 2) {
    InlandSdkTools::Instance().Call("StartShock", {HostArg{kShockMilliseconds}, HostArg{kShockAmplitude}});
  }
  --_needVivrate;
}

}  // namespace tenfold
