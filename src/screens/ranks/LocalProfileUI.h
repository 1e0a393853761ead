#pragma once
// LocalProfileUI: the player's account (widgets "BG/Close", "BG/Icon",
// "BG/Name", "BG/Score", "BG/EditName", "BG/NewName", "BG/SignOut",
// "BG/Login"). Signed in: the profile's name and total; "Type a name" lets
// the keyboard write a new name (Return keeps it, the back key gives up),
// "New name" picks another generated one, "Sign out" signs out and closes. A guest sees the guest
// name and total and a sign-in button instead. Other screens open it by name
// (the settings screen's account button); over the settings it stands in for
// them (PopupStandIn), so closing it goes back there.
#include "screens/common/PopupStandIn.h"
#include "screens/ranks/NameEditor.h"
#include "uikit/UIBase.h"

namespace tenfold {

class Image;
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
  void OnDestroy() override;

  void BtnEvent_Close();
  void BtnEvent_EditName();
  void BtnEvent_NewName();
  void BtnEvent_SignOut();
  void BtnEvent_Login();
  void Refresh();
  void OnLoginStateChange(bool isLogin);
  const NameEditor& Editor() const { return _nameEditor; }

 private:
  void RemoveListeners();

  UIButton* Btn_Close = nullptr;
  Image* Img_Icon = nullptr;
  Text* Txt_Name = nullptr;
  Text* Txt_Score = nullptr;
  UIButton* Btn_EditName = nullptr;
  UIButton* Btn_NewName = nullptr;
  UIButton* Btn_SignOut = nullptr;
  UIButton* Btn_Login = nullptr;
  bool _listening = false;
  NameEditor _nameEditor;
  PopupStandIn _standIn{{"SettingUI"}};
};

}  // namespace tenfold
