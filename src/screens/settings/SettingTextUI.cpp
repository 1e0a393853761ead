/*
 * Shows one page of text, a title and a body, whose text ids arrive in the show arguments. OnShow
 * looks the ids up in ConfigManager and writes the results into the bound widgets, which hold the
 * page from then on. The OK button and the back key both end in BtnEvent_Close.
 */
#include "screens/settings/SettingTextUI.h"

#include "engine/scene/Text.h"
#include "foundation/Main.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void SettingTextUI::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  Btn_OK = Bind<UIButton>(uiRoot, "BG/OK");
  Txt_Title = Bind<Text>(uiRoot, "BG/Title");
  Txt_Content = Bind<Text>(uiRoot, "BG/Content");
  if (Btn_OK) Btn_OK->onClick.AddListener([this] { BtnEvent_Close(); });
}

void SettingTextUI::OnShow(const UIArgs& args) {
  UIBase::OnShow(args);
  const ConfigManager& config = ConfigManager::Instance();
  // Shown again without arguments (the screens rebuilt for a new theme), it
  // keeps its page.
  if (const SettingTextUIArgs* page = args.As<SettingTextUIArgs>()) {
    if (Txt_Title) Txt_Title->text = config.GetTextContent(page->title);
    if (Txt_Content) Txt_Content->text = config.GetTextContent(page->text);
  } else if (!args.Empty()) {
    // Arguments of another type are logged and the widgets keep what they had; the screen still
    // opens.
    LogArgsError(args, typeid(SettingTextUIArgs));
  }
  if (!_escapePushed) {
    _standIn.Enter();
    Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Close(); });
    _escapePushed = true;
  }
}

void SettingTextUI::OnClose() {
  if (_escapePushed) {
    Main::Instance().RemoveTopKeyEscapeEvt();
    _escapePushed = false;
  }
  UIBase::OnClose();
  _standIn.Leave();
}

void SettingTextUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace tenfold
