/*
 * Decides whether a tap at a node's centre would click it, and sends that click. The tests build
 * on each other: Pressable asks about the node alone, Reaches adds a raycast, and Click runs
 * Reaches first, so it does nothing where a tap would fail.
 */
#include "uikit/TapPress.h"

#include "engine/scene/Button.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Toggle.h"

namespace tenfold::TapPress {

namespace {

bool Interactable(const Node& node) {
  // A Button decides alone; a Toggle on the same node is then not asked.
  if (const Button* button = node.GetComponent<Button>()) return button->enabled && button->IsInteractable();
  if (const Toggle* toggle = node.GetComponent<Toggle>()) return toggle->enabled && toggle->IsInteractable();
  return false;
}

}  // namespace

bool Pressable(const Node& node) {
  return node.GetScene() && node.ActiveInHierarchy() && Interactable(node);
}

bool Reaches(const Node& node) {
  if (!Pressable(node)) return false;
  Scene* scene = node.GetScene();
  Node* hit = scene->Events().Raycast(node.WorldCenter());
  // The ray may hit a child, such as a label, so the handler found from the hit is compared with
  // the node.
  return hit && EventSystem::FindHandler<IPointerClickHandler>(hit) == &node;
}

bool Click(Node& node) {
  if (!Reaches(node)) return false;
  PointerEventData data;
  data.position = node.WorldCenter();
  Node* hit = node.GetScene()->Events().Raycast(data.position);
  data.pressPosition = data.position;
  data.pointerEnter = hit;
  data.pointerPress = &node;
  data.rawPointerPress = hit;
  data.eligibleForClick = true;
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& c = node.ComponentAt(i);
    if (auto* handler = c.enabled ? dynamic_cast<IPointerClickHandler*>(&c) : nullptr) {
      // Only the first enabled click handler on the node gets the click.
      handler->OnPointerClick(data);
      return true;
    }
  }
  return false;
}

}  // namespace tenfold::TapPress
