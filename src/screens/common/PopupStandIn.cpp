#include "screens/common/PopupStandIn.h"

#include <utility>

#include "uikit/UIManager.h"

namespace tenfold {

void PopupStandIn::Enter() {
  UIManager& ui = UIManager::Instance();
  const bool back = std::exchange(_setAside, false);
  for (const std::string& opener : _openers) {
    if (!ui.IsTheUIShowing(opener)) continue;
    _return = opener;
    // Reaches the opener's own Leave only if its OnClose runs inside this CloseGameUI call.
    ++s_settingAside;
    ui.CloseGameUI(opener);
    --s_settingAside;
    return;
  }
  // Back from under another pop-up, the way back is the one kept.
  if (!back) _return.clear();
}

void PopupStandIn::Leave() {
  if (s_settingAside > 0 && !_return.empty()) {
    _setAside = true;
    return;
  }
  // Cleared before showing, so the way back is used once.
  const std::string opener = std::exchange(_return, std::string());
  UIManager& ui = UIManager::Instance();
  if (!opener.empty() && ui.IsUILoad(opener) && !ui.IsTheUIShowing(opener)) ui.ShowGameUI(opener);
}

}  // namespace tenfold
