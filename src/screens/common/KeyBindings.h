#pragma once
// KeyBindings: the desktop keyboard shortcuts of the screens, read from
// "Config/KeyBindings" (assets/Config/KeyBindings.json):
//
//   { "GameUI": [ { "key": "a", "button": "NormalBtn/Add" },
//                 { "key": "ctrl+z", "button": "NormalBtn/Undo" } ] }
//
// A key names a KeyFeed key ("space", "return", "ctrl+z"); a button is the
// path of a button below the screen's root. Several entries may share a key:
// the first one whose button can be pressed takes it. A file that is missing
// or malformed gives no shortcuts and one error line; the game plays the same.
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

struct KeyBinding {
  std::string key;
  std::string button;
};

namespace KeyBindings {
inline constexpr const char* kResPath = "Config/KeyBindings";

std::vector<KeyBinding> Load(std::string_view screenName);
// Every key some screen's shortcut uses (normalized, each once).
std::vector<std::string> BoundKeys();
// The same from a JSON text (tests); `source` names it in error lines.
std::vector<KeyBinding> Parse(std::string_view jsonText, std::string_view screenName,
                              std::string_view source);
}  // namespace KeyBindings

}  // namespace tenfold
