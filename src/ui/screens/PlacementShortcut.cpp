/*
 * Polls the key feed on each update and opens the screen bound to the first pressed key in the
 * table.
 */
#include "ui/screens/PlacementShortcut.h"

#include "engine/scene/KeyFeed.h"
#include "ui/kit/UIManager.h"

namespace tenfold {

void PlacementShortcut::Update(float) {
  KeyFeed& feed = _feed ? *_feed : KeyFeed::Shared();
  if (feed.Serial() == _lastSerial) return;
  // The serial is noted before the menu check, so a press made while another screen is showing is
  // used up and cannot open anything later.
  _lastSerial = feed.Serial();
  UIManager& ui = UIManager::Instance();
  const auto& showing = ui.ShowingViews();
  if (showing.size() != 1 || showing.front() != "MenuUI") return;
  for (const KeyBinding& binding : _bindings) {
    if (!feed.WasPressed(binding.key)) continue;
    ui.ShowGameUI(binding.button);
    return;
  }
}

}  // namespace tenfold
