#pragma once
// BtnSettingUI: where the player puts the scroll joystick. Opened by the
// settings screen's joystick button: it stands in for the settings screen
// (PopupStandIn), closes the menu and shows the classic board behind, so the
// target can be put where it suits the board. The target follows the finger;
// Reset puts it at the right-hand preset; Save stores its place (the in-game
// joystick moves at once) and closes. Closing (Save or the back key, which
// keeps the stored place) hides the board again and opens the menu with the
// settings screen it came from.
#include "screens/common/PopupStandIn.h"
#include "screens/guide/BtnSettingUIBase.h"

namespace tenfold {

class BtnSettingUI : public BtnSettingUIBase {
 public:
  static constexpr const char* NAME = "BtnSettingUI";

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;

  void BtnEvent_Reset();
  void BtnEvent_Save();
  void BtnEvent_Back();

 private:
  void ShowBoard(bool show);
  Node* _btnSetting = nullptr;
  PopupStandIn _standIn{{"SettingUI"}};
};

}  // namespace tenfold
