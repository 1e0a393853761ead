/*
 * Gives buttons their press scaling and switches a button's usability together with its fade.
 */
#include "screens/common/ScreenStyle.h"

#include "engine/scene/Button.h"
#include "engine/scene/Group.h"
#include "engine/scene/Node.h"

namespace tenfold::ScreenStyle {

void AddPressFeedback(Node* root) {
  if (!root) return;
  for (Button* button : root->GetComponentsInChildren<Button>(true)) {
    NodeHandle node = button->GetNode().Handle();
    button->onPress.AddListener([button, node](bool down) {
      // The handle is checked before the raw button pointer is used, since the button goes with
      // its node.
      Node* n = node.Get();
      if (!n) return;
      // Letting go restores full size even if the button was disabled while held.
      const float scale = down && button->IsInteractable() ? kPressedScale : 1.f;
      n->Transform().localScale = {scale, scale};
    });
  }
}

void SetButtonEnabled(Button* button, bool enabled) {
  if (!button) return;
  button->interactable = enabled;
  if (Group* group = button->GetNode().GetComponent<Group>()) group->alpha = enabled ? 1.f : kDisabledAlpha;
}

}  // namespace tenfold::ScreenStyle
