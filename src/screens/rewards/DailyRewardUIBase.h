/*
 * Holds the pointers that OnInitialize binds, null until then, for a derived screen that fills
 * them and reacts to the button.
 */
#pragma once
// Widgets of the daily reward (assets/Prefabs/UI/DailyRewardUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class Text;
class UIButton;

class DailyRewardUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  Node* Tran_BG = nullptr;
  UIButton* Btn_Normal = nullptr;
  Text* Txt_Normal = nullptr;
  Node* Tran_NorReward = nullptr;
};

}  // namespace tenfold
