#include "screens/common/KeyShortcutRelay.h"

#include "engine/scene/Button.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/KeyFeed.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace tenfold {

KeyFeed& KeyShortcutRelay::Feed() const {
  return _feed ? *_feed : KeyFeed::Shared();
}

void KeyShortcutRelay::Update(float /*dt*/) {
  KeyFeed& feed = Feed();
  if (feed.Serial() == _lastSerial) return;  // this frame's keys were handled already
  _lastSerial = feed.Serial();
  // Copy: a click may open or close screens, which may touch the feed's readers.
  const std::vector<std::string> pressed = feed.Pressed();
  for (const std::string& key : pressed) {
    for (const KeyBinding& binding : _bindings) {
      if (binding.key == key && TryPress(binding.button)) break;
    }
  }
}

bool KeyShortcutRelay::TryPress(const std::string& path) {
  Node* node = GetNode().Find(path);
  if (!node || !node->ActiveInHierarchy()) return false;
  Button* button = node->GetComponent<Button>();
  Scene* scene = node->GetScene();
  if (!button || !button->enabled || !button->IsInteractable() || !scene) return false;
  PointerEventData data;
  data.position = node->WorldCenter();
  Node* hit = scene->Events().Raycast(data.position);
  if (!hit || EventSystem::FindHandler<IPointerClickHandler>(hit) != node) return false;
  data.pressPosition = data.position;
  data.pointerEnter = hit;
  data.pointerPress = node;
  data.rawPointerPress = hit;
  data.eligibleForClick = true;
  button->OnPointerClick(data);
  return true;
}

}  // namespace tenfold
