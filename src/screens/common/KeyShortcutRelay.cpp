#include "screens/common/KeyShortcutRelay.h"

#include "engine/scene/Button.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/KeyFeed.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "uikit/TapPress.h"

namespace tenfold {

KeyFeed& KeyShortcutRelay::Feed() const {
  return _feed ? *_feed : KeyFeed::Current();
}

void KeyShortcutRelay::Update(float /*dt*/) {
  KeyFeed& feed = Feed();
  if (feed.Serial() == _lastSerial) return;  // this frame's keys were handled already
  _lastSerial = feed.Serial();
  if (!feed.Pressed().empty()) Changed();  // a key may press any button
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
  return node && node->GetComponent<Button>() && TapPress::Click(*node);
}

}  // namespace tenfold
