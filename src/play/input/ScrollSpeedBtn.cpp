/*
 * Moves the knob with the pointer between press and release, and tells its listeners the offset
 * from _restPos.
 */
#include "play/input/ScrollSpeedBtn.h"

#include "engine/scene/Node.h"

namespace tenfold {

void ScrollSpeedBtn::Awake() {
  _restPos = GetNode().Transform().anchoredPosition;
}

void ScrollSpeedBtn::OnPointerDown(PointerEventData&) {
  _held = true;
  if (OnBtnDown) OnBtnDown();
}

void ScrollSpeedBtn::OnDrag(PointerEventData& e) {
  // A drag that comes without a press, or after the release, must not move the knob.
  if (!_held) return;
  const Vec2 pos = GetNode().AnchoredPositionForWorld(e.position);
  GetNode().Transform().anchoredPosition = pos;
  if (OnBtnDrag) OnBtnDrag(pos - _restPos);
}

void ScrollSpeedBtn::OnPointerUp(PointerEventData&) {
  if (!_held) return;
  _held = false;
  if (ReturnsToRest()) {
    GetNode().Transform().anchoredPosition = _restPos;
    // The zero offset goes out before OnBtnUp, so a listener has already dropped the pull when it
    // handles the release.
    if (OnBtnDrag) OnBtnDrag({0.f, 0.f});
  }
  if (OnBtnUp) OnBtnUp();
}

}  // namespace tenfold
