#pragma once
// Toggle: a switch flipped by a click while interactable. `graphic` (a node,
// usually the checkmark) is shown while on. With a ToggleGroup, turning one
// toggle on turns the group's other toggles off; unless the group allows
// switching off, clicking the toggle that is on keeps it on.
// SetIsOn notifies onValueChanged when the value changes; SetIsOnWithoutNotify
// does not.
#include <vector>

#include "engine/scene/PointerEvents.h"
#include "engine/scene/Signal.h"

namespace tenfold {

class Toggle;

class ToggleGroup : public ClonableComponent<ToggleGroup> {
 public:
  bool allowSwitchOff = false;
  // Toggles of this group on active nodes, in draw order of the scene.
  std::vector<Toggle*> Toggles() const;
  Toggle* ActiveToggle() const;

 private:
  friend class Toggle;
};

class Toggle : public ClonableComponent<Toggle>, public IPointerClickHandler {
 public:
  NodeHandle graphic;
  NodeHandle group;  // node holding the ToggleGroup, or empty
  bool interactable = true;
  Signal<bool> onValueChanged;

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  bool IsInteractable() const;
  ToggleGroup* Group() const;

  void OnPointerClick(PointerEventData&) override;
  void OnCloned(const CloneMap& map) override;
  void Awake() override;

 private:
  void Set(bool on, bool notify);
  bool _isOn = false;
};

}  // namespace tenfold
