#pragma once
// AccessibilityUI: the three comfort switches (reduced motion, high-contrast
// digits, larger digits), each an on/off pair of which one shows, and a
// preview of the board's nine digits in the colours and size they will have.
// A change is stored at once (Accessibility); the high-contrast switch also
// swaps the board colour tables, which boards take up when they next colour
// their cells. While shown the back key closes it. Opened from the settings,
// it stands in for them (PopupStandIn): closing it goes back there.
#include "screens/common/PopupStandIn.h"
#include "uikit/UIBase.h"

namespace tenfold {

class Text;
class UIButton;

class AccessibilityUI : public UIBase {
 public:
  static constexpr const char* NAME = "AccessibilityUI";
  static constexpr int kDigits = 9;

  EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;

  void BtnEvent_Close();
  void BtnEvent_ReducedMotion();
  void BtnEvent_HighContrast();
  void BtnEvent_LargerDigits();
  void Refresh();

 private:
  struct Pair {
    UIButton* on = nullptr;
    UIButton* off = nullptr;
  };
  Pair BindPair(Node* uiRoot, const char* row);

  UIButton* Btn_Close = nullptr;
  Pair _reducedMotion, _highContrast, _largerDigits;
  Text* Txt_Digits[kDigits] = {};
  int _digitSize = 30;
  bool _escapePushed = false;
  PopupStandIn _standIn{{"SettingUI"}};
};

}  // namespace tenfold
