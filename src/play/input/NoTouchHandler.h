#pragma once
// NoTouchHandler: calls back after a stretch of time without any touch (the
// game screen uses it to point at the tip button after 30 s). Any touch on the
// screen, or the primary button going down, restarts the count; after firing
// it starts again, so the callback repeats after every further full stretch.
// A finger held on the screen keeps it from firing at all.
#include <functional>

#include "foundation/Singleton.h"

namespace tenfold {

struct Input;

class NoTouchHandler : public Singleton<NoTouchHandler> {
 public:
  bool IsEffecting = false;

  void StartTimer(float timer, std::function<void()> onNoTouch);
  void StopTimer();

  // The per-frame step: this frame's input and duration. True when the
  // time without a touch ran out and the callback ran.
  bool Update(const Input& input, float deltaTime);
  void Update();

  float Elapsed() const { return _timerFactor; }

 private:
  std::function<void()> _onNoTouch;
  float _timerFactor = 0.f;
  float _timer = 0.f;
};

}  // namespace tenfold
