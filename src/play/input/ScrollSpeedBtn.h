#pragma once
// ScrollSpeedBtn: the scroll joystick's knob. While it is dragged (by a finger
// or the mouse) it follows the pointer inside its parent and reports its
// offset from the rest position (OnBtnDrag); the offset is not limited. On
// press it reports OnBtnDown; on release it goes back to its rest position,
// reports an offset of 0, then OnBtnUp. The rest position is its anchored
// position when it wakes.
//
// ScrollSpeedBtnInSetting: the placement screen's draggable target. It follows
// the pointer the same way but stays where it is let go.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Math2D.h"
#include "engine/scene/PointerEvents.h"

namespace tenfold {

class ScrollSpeedBtn : public ClonableComponent<ScrollSpeedBtn>,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IInitializePotentialDragHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
 public:
  ScrollSpeedBtn() = default;
  // Listeners are runtime wiring: a copy starts without them.
  ScrollSpeedBtn(const ScrollSpeedBtn& other) : ClonableComponent<ScrollSpeedBtn>(other) {}

  std::function<void(Vec2)> OnBtnDrag;
  std::function<void()> OnBtnDown;
  std::function<void()> OnBtnUp;

  void Awake() override;
  Vec2 RestPosition() const { return _restPos; }
  void SetRestPosition(Vec2 pos) { _restPos = pos; }
  bool IsHeld() const { return _held; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  // Taking the drag here keeps it from the scroll view behind.
  void OnInitializePotentialDrag(PointerEventData&) override {}
  void OnBeginDrag(PointerEventData& e) override { OnDrag(e); }
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData&) override {}

 protected:
  virtual bool ReturnsToRest() const { return true; }

 private:
  Vec2 _restPos;
  bool _held = false;
};

class ScrollSpeedBtnInSetting : public ScrollSpeedBtn {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<ScrollSpeedBtnInSetting>(*this);
  }

 protected:
  bool ReturnsToRest() const override { return false; }
};

}  // namespace tenfold
