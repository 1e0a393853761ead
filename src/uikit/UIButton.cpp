/*
 * Adds a click sound and a cool-down to the button as two separate listeners on onClick. Setters
 * called before Awake only store what is wanted; Awake then picks the hit graphic and attaches the
 * listeners. A click with the cool-down attached switches the graphic's raycastTarget off, and a
 * Scheduler timer switches it on again.
 */
#include "uikit/UIButton.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "foundation/MDebug.h"
#include "foundation/Scheduler.h"
#include "uikit/UISound.h"

namespace tenfold {

// The hit graphic and _awoken are left out, so the copy's own Awake finds its graphic and attaches
// its listeners.
UIButton::UIButton(const UIButton& other)
    : Button(other), _btnSound(other._btnSound), _wantSound(other._wantSound), _cdTimer(other._cdTimer) {}

void UIButton::Awake() {
  _awoken = true;
  ChooseRaycaster();
  if (_wantSound) AttachSound();
  if (_cdTimer > 0.f) AttachCD();
}

void UIButton::OnDestroy() {
  DetachSound();
  DetachCD();
  // The pending timer would call back into this button, so it has to go before the button does.
  if (_cdPending) {
    if (Scheduler* scheduler = Scheduler::FindInstance())
      scheduler->RemoveTimer(MAKE_CALLBACK(this, &UIButton::OnCDTimerEnd));
    _cdPending = false;
  }
}

void UIButton::ChooseRaycaster() {
  Node& node = GetNode();
  _raycaster = node.GetComponent<Image>();
  if (!_raycaster) _raycaster = node.GetComponent<Graphic>();
}

void UIButton::SetBtnSound(const std::string& name, bool needSound) {
  if (!name.empty()) _btnSound = name;
  SetBtnNeedSound(needSound);
}

void UIButton::SetBtnNeedSound(bool needSound) {
  _wantSound = needSound;
  if (!_awoken) return;  // Awake attaches what is wanted
  if (needSound)
    AttachSound();
  else
    DetachSound();
}

void UIButton::AttachSound() {
  if (_hasAddListener) return;
  _soundListener = onClick.AddListener([this] { PlayClickSound(); });
  _hasAddListener = true;
}

void UIButton::DetachSound() {
  if (!_hasAddListener) return;
  onClick.RemoveListener(_soundListener);
  _soundListener = 0;
  _hasAddListener = false;
}

void UIButton::PlayClickSound() {
  if (_btnSound.empty()) _btnSound = kDefaultSound;
  UISound::Play(_btnSound);
}

void UIButton::SetCDTimer(float seconds) {
  // Only crossing zero changes the listener: going from 2 to 5 seconds just stores the number,
  // which the next click reads.
  const bool had = _cdTimer > 0.f;
  _cdTimer = seconds;
  if (!_awoken) return;
  if (!had && seconds > 0.f)
    AttachCD();
  else if (had && seconds <= 0.f)
    DetachCD();
}

void UIButton::AttachCD() {
  if (_cdListener) return;
  _cdListener = onClick.AddListener([this] { StartCoolDown(); });
}

// A cool-down already running is not cut short; its timer still switches the graphic back on.
void UIButton::DetachCD() {
  if (!_cdListener) return;
  onClick.RemoveListener(_cdListener);
  _cdListener = 0;
}

void UIButton::StartCoolDown() {
  if (!_raycaster) {
    MDebug::LogWarning("按钮的碰撞检测图片为空，可能导致按钮CD控制失败");
    return;
  }
  _raycaster->raycastTarget = false;
  Scheduler& scheduler = Scheduler::Instance();
  const auto callback = MAKE_CALLBACK(this, &UIButton::OnCDTimerEnd);
  // Removing the pending timer first makes a new click restart the full time.
  scheduler.RemoveTimer(callback);
  scheduler.AddTimer(_cdTimer, false, callback);
  _cdPending = true;
}

void UIButton::OnCDTimerEnd() {
  _cdPending = false;
  if (_raycaster) _raycaster->raycastTarget = true;
}

}  // namespace tenfold
