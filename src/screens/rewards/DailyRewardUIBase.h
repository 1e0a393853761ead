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
  UIButton* Btn_ADReward = nullptr;
  Text* Txt_ADReward = nullptr;
  Node* Tran_NorReward = nullptr;
  Node* Tran_AdvReward = nullptr;
  // The extra row's caption and the line above it, shown with the video button.
  Node* Tran_AdvLabel = nullptr;
  Node* Tran_Divider = nullptr;
};

}  // namespace tenfold
