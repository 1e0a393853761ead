#pragma once
// LocalProfileUI: the player's account (widgets "BG/Close", "BG/Icon",
// "BG/Name", "BG/Score", "BG/NewName", "BG/SignOut", "BG/Login").
// Signed in: the profile's name and total, "New name" picks another
// generated name, "Sign out" signs out and closes. A guest sees the guest
// name and total and a sign-in button instead. Other screens open it by name
// (the settings screen's account button).
#include "ui/kit/UIBase.h"

namespace tenfold {

class Text;
class UIButton;

class LocalProfileUI : public UIBase {
 public:
  static constexpr const char* NAME = "LocalProfileUI";
  static constexpr int kPointsText = 6619;

  EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestory() override;

  void BtnEvnt_Close();
  void BtnEvnt_NewName();
  void BtnEvnt_SignOut();
  void BtnEvnt_Login();
  void Refresh();
  void OnLoginStateChange(bool isLogin);

 private:
  void RemoveListeners();

  UIButton* Btn_Close = nullptr;
  Text* Txt_Name = nullptr;
  Text* Txt_Score = nullptr;
  UIButton* Btn_NewName = nullptr;
  UIButton* Btn_SignOut = nullptr;
  UIButton* Btn_Login = nullptr;
  bool _listening = false;
};

}  // namespace tenfold
