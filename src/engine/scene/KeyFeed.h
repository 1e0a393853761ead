#pragma once
// KeyFeed: the keyboard keys pressed in the current frame, by name, for
// desktop shortcuts. Touch input does not need it; a phone never fills it.
//
// The platform layer starts each frame with BeginFrame() and reports every key
// that went down (not auto-repeats) with Press(keyName, ctrlHeld). Names are
// the platform's key names, lower-cased ("a", "space", "return", "keypad
// enter"); with Ctrl held the name gets the prefix "ctrl+" ("ctrl+z").
// Readers look at Pressed() once per frame; Serial() grows with every
// BeginFrame, so a reader that runs twice in a frame can tell. A reader that
// answers a key for good (the keyboard navigation, before the screens'
// shortcuts) takes it out with Take. Text the
// keyboard typed this frame (UTF-8, after the platform's keyboard layout and
// input method) is Typed(), for the few places that take a name.
//
// One feed serves the run's one window: the current SceneServices' (Current()).
// Tests may make their own.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

class KeyFeed {
 public:
  static KeyFeed& Current();

  void BeginFrame();
  void Press(std::string_view keyName, bool ctrlHeld = false);
  void Type(std::string_view utf8) { _typed += utf8; }

  const std::vector<std::string>& Pressed() const { return _pressed; }
  bool WasPressed(std::string_view name) const;
  // Removes the key from this frame's keys; true when it was there.
  bool Take(std::string_view name);
  const std::string& Typed() const { return _typed; }
  uint64_t Serial() const { return _serial; }

  // "Keypad Enter" -> "keypad enter"; with ctrl "ctrl+keypad enter".
  static std::string Normalize(std::string_view keyName, bool ctrlHeld = false);

 private:
  std::vector<std::string> _pressed;
  std::string _typed;
  uint64_t _serial = 0;
};

}  // namespace tenfold
