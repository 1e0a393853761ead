/*
 * Looks up the settings screen's widgets by their paths in the template and keeps them as pointers
 * for the derived class. It attaches no handlers and sets no state, so the derived OnInitialize
 * has to call it before using a widget. A path here must match the template's node names exactly,
 * so renaming a node means changing both.
 */
#include "screens/settings/SettingUIBase.h"

#include "uikit/UIButton.h"

namespace tenfold {

void SettingUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Btn_Close = Bind<UIButton>(uiRoot, "BG/Close");
  Btn_Theme01 = Bind<UIButton>(uiRoot, "Content/Theme/bg/Theme01");
  Btn_Theme02 = Bind<UIButton>(uiRoot, "Content/Theme/bg/Theme02");
  Btn_SoundOn = Bind<UIButton>(uiRoot, "Content/Sound/bg/SoundOn");
  Btn_SoundOff = Bind<UIButton>(uiRoot, "Content/Sound/bg/SoundOff");
  Btn_MusicOn = Bind<UIButton>(uiRoot, "Content/Music/bg/MusicOn");
  Btn_MusicOff = Bind<UIButton>(uiRoot, "Content/Music/bg/MusicOff");
  Btn_VibrateOn = Bind<UIButton>(uiRoot, "Content/Vibrate/bg/VibrateOn");
  Btn_VibrateOff = Bind<UIButton>(uiRoot, "Content/Vibrate/bg/VibrateOff");
  Btn_ClearableOn = Bind<UIButton>(uiRoot, "Content/Clearable/bg/ClearableOn");
  Btn_ClearableOff = Bind<UIButton>(uiRoot, "Content/Clearable/bg/ClearableOff");
  Btn_Chinese = Bind<UIButton>(uiRoot, "Content/Language/bg/Chinese");
  Btn_English = Bind<UIButton>(uiRoot, "Content/Language/bg/English");
  // The marks sit inside the language buttons, so lighting one leaves its button in place and
  // pressable.
  Tran_ChineseSelected = Bind<Node>(uiRoot, "Content/Language/bg/Chinese/Face/Selected");
  Tran_EnglishSelected = Bind<Node>(uiRoot, "Content/Language/bg/English/Face/Selected");
  // For an entry that can be hidden, the outer node is bound as well as the button inside it:
  // switching off the outer node removes the whole entry, and the layout moves that same node.
  Tran_BtnSlide = Bind<Node>(uiRoot, "Content/BtnSlide");
  Btn_BtnSlide = Bind<UIButton>(uiRoot, "Content/BtnSlide/BtnSlide");
  Btn_BtnTutorial = Bind<UIButton>(uiRoot, "Content/Tutorial/BtnTutorial");
  Btn_BtnAccess = Bind<UIButton>(uiRoot, "Content/Access/BtnAccess");
  Tran_Logout = Bind<Node>(uiRoot, "Content/Logout");
  Btn_BtnLogout = Bind<UIButton>(uiRoot, "Content/Logout/BtnLogout");
  Tran_User = Bind<Node>(uiRoot, "Content/User");
  Btn_BtnUser = Bind<UIButton>(uiRoot, "Content/User/BtnUser");
  Btn_BtnTermsOfUse = Bind<UIButton>(uiRoot, "Content/TermsOfUse/BtnTermsOfUse");
  Btn_BtnPrivacyPolicy = Bind<UIButton>(uiRoot, "Content/PrivacyPolicy/BtnPrivacyPolicy");
  Tran_Help = Bind<Node>(uiRoot, "Help");
}

}  // namespace tenfold
