#pragma once
// SettingUI: the player's own game. Sound, music and vibration switches and
// the game screen's "still clearable?" badge (each an on/off pair of which
// one shows), the theme (the button of the theme in
// use; pressing it changes the theme, which rebuilds every screen and comes
// back here), the language (the one in use lit; a change applies at once to
// every screen, rebuilt as a theme change does), and the doors to the
// tutorial, the joystick placement, the accessibility switches, the account,
// sign-out and the local terms of use and privacy texts.
//
// An entry whose screen or service this build lacks is hidden rather than
// left dead: the joystick placement without its screen, sign-out while
// nobody is signed in, the account without a profile screen or a host page.
// While shown the back key closes it.
#include <vector>

#include "engine/scene/Math2D.h"
#include "foundation/Main.h"
#include "screens/settings/SettingUIBase.h"

namespace tenfold {

class SettingUI : public SettingUIBase {
 public:
  static constexpr const char* NAME = "SettingUI";
  static constexpr const char* kBtnSettingUI = "BtnSettingUI";
  static constexpr const char* kAccessibilityUI = "AccessibilityUI";
  static constexpr const char* kSettingTextUI = "SettingTextUI";
  static constexpr const char* kProfileUI = "LocalProfileUI";
  static constexpr const char* kMenuUI = "MenuUI";
  static constexpr int kTermsTitle = 6315;
  static constexpr int kTermsText = 6317;
  static constexpr int kPrivacyTitle = 6316;
  static constexpr int kPrivacyText = 6318;

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;

  void BtnEvent_Close();
  void BtnEvent_Sound();
  void BtnEvent_Music();
  void BtnEvent_Vibrate();
  void BtnEvent_Clearable();
  void BtnEvent_Theme();
  void BtnEvent_Language(EAppLanguage language);
  void BtnEvent_Slide();
  void BtnEvent_Tutorial();
  void BtnEvent_Access();
  void BtnEvent_Logout();
  void BtnEvent_User();
  void BtnEvent_TermsOfUse();
  void BtnEvent_PrivacyPolicy();

  // Draws every switch and entry from the current states.
  void Refresh();

  // Every screen but the loading cover discarded, then the menu and this
  // screen shown again (after the texts or the theme changed).
  static void RebuildScreens();

 private:
  void BindingBtnEvent();
  bool HasProfile() const;
  // The shown entries close up in reading order, the links follow them and
  // the panel shrinks to fit, so a hidden entry leaves no hole.
  void LayoutEntries();

  struct Placed {
    Node* node = nullptr;
    Vec2 pos;
  };
  std::vector<Placed> _entrySlots;  // the template's places, in order
  std::vector<Placed> _links;
  Placed _bg, _content;
  float _bgHeight = 0.f;
  bool _escapePushed = false;
};

}  // namespace tenfold
