#pragma once
// UIButton: the game's button. On top of the toolkit's button it plays a
// click sound (default "btn", only while sound is on) and can cool down: with
// CDTimer > 0 a click makes the hit graphic ignore pointers for CDTimer
// seconds (a Scheduler timer; a new click replaces the pending one), so a
// second tap within that time falls through and does nothing. onHover and
// onPress come from the toolkit's button, raised after its own handling.
//
// The hit graphic is the node's Image when it has one, otherwise any other
// graphic on the node. A button without one logs
// "按钮的碰撞检测图片为空，可能导致按钮CD控制失败" on click and stays enabled.
// Destroying the button detaches both listeners and drops a pending timer.
#include <string>

#include "engine/scene/Button.h"

namespace tenfold {

class Graphic;

class UIButton : public Button {
 public:
  static constexpr const char* kDefaultSound = "btn";

  UIButton() = default;
  // A copy keeps the set-up (sound, cool-down), not the runtime listeners.
  UIButton(const UIButton& other);
  std::unique_ptr<Component> Clone() const override { return std::make_unique<UIButton>(*this); }

  void Awake() override;
  void OnDestroy() override;

  // A non-empty name replaces the click sound; then as SetBtnNeedSound.
  void SetBtnSound(const std::string& name, bool needSound);
  void SetBtnNeedSound(bool needSound);
  const std::string& BtnSound() const { return _btnSound; }
  bool HasClickSound() const { return _hasAddListener; }

  float CDTimer() const { return _cdTimer; }
  // From 0 or less to a positive value attaches the cool-down; 0 or less detaches it.
  void SetCDTimer(float seconds);
  bool IsCoolingDown() const { return _cdPending; }
  Graphic* Raycaster() const { return _raycaster; }

 private:
  void AttachSound();
  void DetachSound();
  void AttachCD();
  void DetachCD();
  void PlayClickSound();
  void StartCoolDown();
  void OnCDTimerEnd();
  void ChooseRaycaster();

  std::string _btnSound;
  bool _wantSound = true;
  bool _hasAddListener = false;
  int _soundListener = 0;
  int _cdListener = 0;
  float _cdTimer = 0.f;
  bool _cdPending = false;
  bool _awoken = false;
  Graphic* _raycaster = nullptr;
};

}  // namespace tenfold
