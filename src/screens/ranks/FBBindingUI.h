#pragma once
// FBBindingUI: the offer to sign in (widgets "BG/Close", "BG/Content",
// "BG/Login", "BG/Later"); it takes no arguments and closes by itself once
// the sign-in succeeds.
#include "uikit/UIBase.h"

namespace tenfold {

class UIButton;

class FBBindingUI : public UIBase {
 public:
  static constexpr const char* NAME = "FBBindingUI";

  EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

  void BtnEvent_Login();
  void BtnEvent_Later();
  void OnLoginStateChange(bool isLogin);

 private:
  void RemoveListener();

  UIButton* Btn_Close = nullptr;
  Node* Txt_Content = nullptr;
  UIButton* Btn_Login = nullptr;
  UIButton* Btn_Later = nullptr;
  bool _listening = false;
};

}  // namespace tenfold
