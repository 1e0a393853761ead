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
  if (const int* title = UIArg::Find<int>(args, 0); title && Txt_Title)
    Txt_Title->text = config.GetTextContent(*title);
  if (const int* text = UIArg::Find<int>(args, 1); text && Txt_Content)
    Txt_Content->text = config.GetTextContent(*text);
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
