/*
 * Turns pointer events into press and hover flags, from which State() is worked out on each call.
 * Each handler sets its flag before invoking its signal, so a listener sees the new state.
 */
#include "engine/scene/Button.h"

#include "engine/scene/Group.h"
#include "engine/scene/Node.h"

namespace tenfold {

bool Button::IsInteractable() const {
  return interactable && enabled && Group::InteractableAt(GetNode());
}

ButtonState Button::State() const {
  if (!IsInteractable()) return ButtonState::Disabled;
  // Pressed outranks hover. A disabled button keeps both flags, so it shows them again once
  // interactable.
  if (_pressed) return ButtonState::Pressed;
  if (_hovered) return ButtonState::Highlighted;
  return ButtonState::Normal;
}

void Button::OnPointerDown(PointerEventData&) {
  _pressed = true;
  onPress.Invoke(true);
}

void Button::OnPointerUp(PointerEventData&) {
  _pressed = false;
  onPress.Invoke(false);
}

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerEnter(PointerEventData&) {
  _hovered = true;
  onHover.Invoke(true);
}

void Button::OnPointerExit(PointerEventData&) {
  _hovered = false;
  onHover.Invoke(false);
}

}  // namespace tenfold
