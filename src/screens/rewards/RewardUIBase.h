#pragma once
// Widgets of the reward screen (assets/Prefabs/UI/RewardUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class Text;
class UIButton;

class RewardUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Top; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  UIButton* Btn_BtnClose = nullptr;
  Node* Tran_Icon = nullptr;
  Node* Tran_AllItem = nullptr;  // the four items "Item1" .. "Item4"
  Text* Txt_DefaultContent = nullptr;
  Text* Txt_Content = nullptr;
};

}  // namespace tenfold
