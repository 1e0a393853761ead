#pragma once
// SettingTextUI: one of the game's local texts (the terms of use, the privacy
// policy), shown with its title; OK and the back key close it. Its
// arguments: the title's and the text's ids (SettingTextUIArgs). Opened from
// the settings, it stands in for them (PopupStandIn): closing it goes back
// there.
#include "screens/common/PopupStandIn.h"
#include "uikit/UIBase.h"

namespace tenfold {

// A page of text (the terms of use, the privacy policy): its title's and its
// text's ids in the text tables.
struct SettingTextUIArgs {
  int title = 0;
  int text = 0;
};

class Text;
class UIButton;

class SettingTextUI : public UIBase {
 public:
  static constexpr const char* NAME = "SettingTextUI";

  EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void BtnEvent_Close();

 private:
  UIButton* Btn_OK = nullptr;
  Text* Txt_Title = nullptr;
  Text* Txt_Content = nullptr;
  bool _escapePushed = false;
  PopupStandIn _standIn{{"SettingUI"}};
};

}  // namespace tenfold
