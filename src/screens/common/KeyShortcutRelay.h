#pragma once
// KeyShortcutRelay: presses a screen's buttons from the keyboard. Put on the
// screen's root with the screen's bindings (KeyBindings); once per frame it
// looks at the keys of the KeyFeed and, for a bound key, clicks the button
// exactly as a tap at the button's centre would reach it (TapPress): a
// shortcut never bypasses a rule that holds for the finger. Keys the keyboard
// navigation answered (KeyNavigation) are gone from the feed by then.
#include <vector>

#include "engine/scene/Component.h"
#include "screens/common/KeyBindings.h"

namespace tenfold {

class KeyFeed;

class KeyShortcutRelay : public ClonableComponent<KeyShortcutRelay, Behaviour> {
 public:
  KeyShortcutRelay() = default;
  explicit KeyShortcutRelay(std::vector<KeyBinding> bindings, KeyFeed* feed = nullptr)
      : _bindings(std::move(bindings)), _feed(feed) {}

  void Update(float dt) override;
  bool ReportsChanges() const override { return true; }

  // Clicks the button at `path` below this node when a tap could; true when it did.
  bool TryPress(const std::string& path);
  const std::vector<KeyBinding>& Bindings() const { return _bindings; }

 private:
  KeyFeed& Feed() const;

  std::vector<KeyBinding> _bindings;
  KeyFeed* _feed = nullptr;
  unsigned long long _lastSerial = 0;
};

}  // namespace tenfold
