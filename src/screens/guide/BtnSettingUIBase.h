/*
 * Holds the widget pointers of the placement screen and puts it on the top canvas.
 */
#pragma once
// Widgets of the joystick's placement screen (assets/Prefabs/UI/BtnSettingUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class ScrollSpeedBtnInSetting;
class UIButton;

class BtnSettingUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Top; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  // BtnSettingUI moves this component's node and reads the position to save from it.
  ScrollSpeedBtnInSetting* target = nullptr;
  UIButton* Btn_Reset = nullptr;
  UIButton* Btn_Save = nullptr;
};

}  // namespace tenfold
