/*
 * Keeps one frame's key names and typed text: Press stores normalised names, readers query or take
 * them, and BeginFrame empties both stores.
 */
#include "engine/scene/KeyFeed.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/SceneServices.h"

namespace tenfold {

KeyFeed& KeyFeed::Current() {
  return SceneServices::Current().Keys();
}

void KeyFeed::BeginFrame() {
  _pressed.clear();
  _typed.clear();
  ++_serial;
}

void KeyFeed::Press(std::string_view keyName, bool ctrlHeld) {
  if (keyName.empty()) return;
  std::string name = Normalize(keyName, ctrlHeld);
  // A key reported twice in one frame is stored once, so a single Take removes it completely.
  if (std::find(_pressed.begin(), _pressed.end(), name) == _pressed.end())
    _pressed.push_back(std::move(name));
}

// Matches exactly, so callers pass the normalised form: "ctrl+z" matches, "Ctrl+Z" does not.
bool KeyFeed::WasPressed(std::string_view name) const {
  return std::find(_pressed.begin(), _pressed.end(), name) != _pressed.end();
}

bool KeyFeed::Take(std::string_view name) {
  const auto it = std::find(_pressed.begin(), _pressed.end(), name);
  if (it == _pressed.end()) return false;
  _pressed.erase(it);
  return true;
}

std::string KeyFeed::Normalize(std::string_view keyName, bool ctrlHeld) {
  std::string name = ctrlHeld ? "ctrl+" : "";
  for (char c : keyName) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace tenfold
