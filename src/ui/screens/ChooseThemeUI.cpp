/*
 * Turns three buttons and the back key into simple outcomes: all of them destroy the screen by
 * name, after which the first theme sends a message and the second sets theme index 1. The back
 * key is claimed in OnShow and given up in OnClose.
 */
#include "ui/screens/ChooseThemeUI.h"

#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/presentation/ThemeManager.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UIManager.h"
#include "ui/screens/ScreenStyle.h"

namespace tenfold {

void ChooseThemeUI::OnInitialize(Node* uiRoot) {
  // The base call fills in the button pointers, so it has to come first; before it they are null
  // and no listener would be attached.
  ChooseThemeUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvnt_Close(); });
  if (Btn_Theme01) Btn_Theme01->onClick.AddListener([this] { BtnEvnt_Theme01(); });
  if (Btn_Theme02) Btn_Theme02->onClick.AddListener([this] { BtnEvnt_Theme02(); });
}

void ChooseThemeUI::OnShow(const UIArgs& args) {
  ChooseThemeUIBase::OnShow(args);
  _back.Answer([this] { BtnEvnt_Close(); });
}

void ChooseThemeUI::OnClose() {
  _back.Release();
  ChooseThemeUIBase::OnClose();
}

void ChooseThemeUI::BtnEvnt_Close() {
  UIManager::Instance().DestoryGameUI(NAME);
}

void ChooseThemeUI::BtnEvnt_Theme01() {
  UIManager::Instance().DestoryGameUI(NAME);
  MessageCenter::SendMessage(MessageID::UI_MENU_CHECK_SHOW_RECOMMEND);
}

void ChooseThemeUI::BtnEvnt_Theme02() {
  UIManager::Instance().DestoryGameUI(NAME);
  // The menu and the settings screen come back built from the second theme.
  ThemeManager::Instance().SetTheme(1);
}

}  // namespace tenfold
