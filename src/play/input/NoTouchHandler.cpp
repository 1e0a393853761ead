/*
 * Adds up frame time while IsEffecting is set and runs the stored callback when the sum reaches
 * the set time. StartTimer arms it, Update has to run every frame, and StopTimer drops both the
 * callback and the sum.
 */
#include "play/input/NoTouchHandler.h"

#include "engine/scene/Input.h"
#include "foundation/Context.h"
#include "play/input/MouseEvent.h"

namespace tenfold {

void NoTouchHandler::StartTimer(float timer, std::function<void()> onNoTouch) {
  _timer = timer;
  _onNoTouch = std::move(onNoTouch);
  IsEffecting = true;
}

void NoTouchHandler::StopTimer() {
  IsEffecting = false;
  _onNoTouch = nullptr;
  _timerFactor = 0.f;
}

void NoTouchHandler::Update() {
  Update(MouseEvent::CurrentInput(), Context::Current().Clock().DeltaTime());
}

bool NoTouchHandler::Update(const Input& input, float deltaTime) {
  if (!IsEffecting) return false;
  // The reset comes before the addition, so a held finger leaves just one frame's time in the
  // count.
  if (input.mouseButtonDownThisFrame || input.TouchCount() > 0) _timerFactor = 0.f;
  _timerFactor += deltaTime;
  if (_timerFactor < _timer) return false;
  // Cleared before the callback runs; any overshoot is dropped, not carried into the next stretch.
  _timerFactor = 0.f;
  // The callback may stop or restart the timer; copy it first.
  const std::function<void()> callback = _onNoTouch;
  if (callback) callback();
  return true;
}

}  // namespace tenfold
