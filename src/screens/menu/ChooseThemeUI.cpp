#include "screens/menu/ChooseThemeUI.h"

#include "play/presentation/ThemeManager.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void ChooseThemeUI::OnInitialize(Node* uiRoot) {
  ChooseThemeUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Close(); });
  if (Btn_Theme01) Btn_Theme01->onClick.AddListener([this] { BtnEvent_Theme01(); });
  if (Btn_Theme02) Btn_Theme02->onClick.AddListener([this] { BtnEvent_Theme02(); });
}

void ChooseThemeUI::OnShow(const UIArgs& args) {
  ChooseThemeUIBase::OnShow(args);
  _back.Answer([this] { BtnEvent_Close(); });
}

void ChooseThemeUI::OnClose() {
  _back.Release();
  ChooseThemeUIBase::OnClose();
}

void ChooseThemeUI::BtnEvent_Close() {
  UIManager::Instance().DestroyGameUI(NAME);
}

void ChooseThemeUI::BtnEvent_Theme01() {
  // The theme in use stays; the chooser was this visit's one pop-up.
  UIManager::Instance().DestroyGameUI(NAME);
}

void ChooseThemeUI::BtnEvent_Theme02() {
  UIManager::Instance().DestroyGameUI(NAME);
  // The home screen comes back built from the second theme (and nothing
  // else: the player chose a look, not a visit to the settings).
  ThemeManager::Instance().SetTheme(1, false);
}

}  // namespace tenfold
