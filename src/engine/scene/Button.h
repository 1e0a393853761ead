#pragma once
// Button: a clickable node. onClick fires on a click (press and release on
// the same button without a drag taking the press) while the button is
// interactable: its own flag, and every Group above allowing interaction.
// onPress(true/false) and onHover(true/false) report pointer down/up and
// enter/exit whatever the interactable state, after the button's own
// handling. Derived widgets override the handlers and call these.
// State() tells the renderer how to tint the button's graphics.
#include "engine/scene/PointerEvents.h"
#include "engine/scene/Signal.h"

namespace tenfold {

enum class ButtonState { Normal, Highlighted, Pressed, Disabled };

class Button : public ClonableComponent<Button>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  bool interactable = true;
  Signal<> onClick;
  Signal<bool> onPress;
  Signal<bool> onHover;

  bool IsInteractable() const;
  ButtonState State() const;

  void OnPointerDown(PointerEventData&) override;
  void OnPointerUp(PointerEventData&) override;
  void OnPointerClick(PointerEventData&) override;
  void OnPointerEnter(PointerEventData&) override;
  void OnPointerExit(PointerEventData&) override;

 private:
  bool _pressed = false;
  bool _hovered = false;
};

}  // namespace tenfold
