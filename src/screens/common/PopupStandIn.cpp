#include "screens/common/PopupStandIn.h"

#include <utility>

#include "uikit/UIManager.h"

namespace tenfold {

void PopupStandIn::Enter() {
  UIManager& ui = UIManager::Instance();
  _return.clear();
  for (const std::string& opener : _openers) {
    if (!ui.IsTheUIShowing(opener)) continue;
    _return = opener;
    ui.CloseGameUI(opener);
    return;
  }
}

void PopupStandIn::Leave() {
  const std::string opener = std::exchange(_return, std::string());
  UIManager& ui = UIManager::Instance();
  if (!opener.empty() && ui.IsUILoad(opener) && !ui.IsTheUIShowing(opener)) ui.ShowGameUI(opener);
}

}  // namespace tenfold
