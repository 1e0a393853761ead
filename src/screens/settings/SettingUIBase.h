/*
 * Holds the pointers to the settings screen's widgets, which OnInitialize fills and the derived
 * screen reads. They are null before that call, and nothing here deletes them.
 */
#pragma once
// Widgets of the settings screen (assets/Prefabs/UI/SettingUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

// A forward declaration is enough for pointers; code that binds or calls a button includes its
// header.
class UIButton;

class SettingUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  // The Btn_ members take clicks, while the Tran_ members are plain nodes, used to show, hide or
  // move a part.
  Node* Tran_UIRoot = nullptr;
  UIButton* Btn_Close = nullptr;
  UIButton* Btn_Theme01 = nullptr;
  UIButton* Btn_Theme02 = nullptr;
  UIButton* Btn_SoundOn = nullptr;
  UIButton* Btn_SoundOff = nullptr;
  UIButton* Btn_MusicOn = nullptr;
  UIButton* Btn_MusicOff = nullptr;
  UIButton* Btn_VibrateOn = nullptr;
  UIButton* Btn_VibrateOff = nullptr;
  UIButton* Btn_ClearableOn = nullptr;
  UIButton* Btn_ClearableOff = nullptr;
  UIButton* Btn_Chinese = nullptr;
  UIButton* Btn_English = nullptr;
  Node* Tran_ChineseSelected = nullptr;
  Node* Tran_EnglishSelected = nullptr;
  UIButton* Btn_BtnSlide = nullptr;
  Node* Tran_BtnSlide = nullptr;
  UIButton* Btn_BtnTutorial = nullptr;
  UIButton* Btn_BtnAccess = nullptr;
  UIButton* Btn_BtnLogout = nullptr;
  Node* Tran_Logout = nullptr;
  Node* Tran_User = nullptr;
  UIButton* Btn_BtnUser = nullptr;
  UIButton* Btn_BtnTermsOfUse = nullptr;
  UIButton* Btn_BtnPrivacyPolicy = nullptr;
  Node* Tran_Help = nullptr;
};

}  // namespace tenfold
