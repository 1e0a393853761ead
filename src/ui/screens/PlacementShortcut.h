#pragma once
// PlacementShortcut: a key on the home screen opens a screen: J opens the
// joystick's placement screen (BtnSettingUI), standing in for the settings
// screen's joystick button on a desktop. The table is the "PlacementShortcut"
// section of Config/KeyBindings, whose "button" names the screen to open.
// Like a tap, a key does nothing while anything covers the home screen. Put
// it on any node of the scene (the app puts it on the Top screen layer).
#include <vector>

#include "engine/scene/Component.h"
#include "ui/screens/KeyBindings.h"

namespace tenfold {

class KeyFeed;

class PlacementShortcut : public ClonableComponent<PlacementShortcut, Behaviour> {
 public:
  static constexpr const char* kSection = "PlacementShortcut";

  explicit PlacementShortcut(KeyFeed* feed = nullptr) : _bindings(KeyBindings::Load(kSection)), _feed(feed) {}
  void Update(float dt) override;

 private:
  std::vector<KeyBinding> _bindings;
  KeyFeed* _feed = nullptr;
  unsigned long long _lastSerial = 0;
};

}  // namespace tenfold
