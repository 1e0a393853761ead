/*
 * Implements toggles and the groups that keep them exclusive. A group stores no member list:
 * membership follows from each toggle's group handle, searched from the tree's root on each call.
 * State changes from clicks and setters pass through Set.
 */
#include "engine/scene/Toggle.h"

#include "engine/scene/Group.h"
#include "engine/scene/Node.h"

namespace tenfold {

std::vector<Toggle*> ToggleGroup::Toggles() const {
  // Members are the toggles whose group handle names this node; they are
  // looked up in the tree this group belongs to.
  const Node* top = &GetNode();
  while (top->Parent()) top = top->Parent();
  std::vector<Toggle*> out;
  for (Toggle* t : top->GetComponentsInChildren<Toggle>())
    if (t->group.Get() == &GetNode()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : Toggles())
    if (t->IsOn()) return t;
  return nullptr;
}

bool Toggle::IsInteractable() const {
  return interactable && enabled && Group::InteractableAt(GetNode());
}

ToggleGroup* Toggle::Group() const {
  Node* n = group.Get();
  return n ? n->GetComponent<ToggleGroup>() : nullptr;
}

void Toggle::SetIsOn(bool on) {
  Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

// The new state is stored before any signal fires, and listeners of the toggles switched off run
// before this toggle's own.
void Toggle::Set(bool on, bool notify) {
  ToggleGroup* g = Group();
  if (!on && _isOn && g && !g->allowSwitchOff && IsActiveAndEnabled()) return;  // the group keeps one on
  const bool changed = _isOn != on;
  _isOn = on;
  if (Node* gr = graphic.Get()) gr->SetActive(on);
  // Writes the others directly, since calling Set on them would be refused by the rule above.
  if (on && g)
    for (Toggle* other : g->Toggles())
      if (other != this && other->_isOn) {
        other->_isOn = false;
        if (Node* og = other->graphic.Get()) og->SetActive(false);
        if (notify) other->onValueChanged.Invoke(false);
      }
  if (changed && notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnCloned(const CloneMap& map) {
  graphic = Remap(map, graphic);
  group = Remap(map, group);
}

void Toggle::Awake() {
  // Brings the graphic in line with the initial state without notifying.
  if (Node* gr = graphic.Get()) gr->SetActive(_isOn);
}

}  // namespace tenfold
