/*
 * Holds the pointers that OnInitialize binds, null until then, for the derived gift screen, and
 * places that screen on the Middle canvas.
 */
#pragma once
// Widgets of the game-start gift (assets/Prefabs/UI/EnterGameRewardUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class Text;
class UIButton;

class EnterGameRewardUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  UIButton* Btn_ADReward = nullptr;
  Text* Txt_ADReward = nullptr;
  UIButton* Btn_Close = nullptr;
  Text* Txt_Close = nullptr;
  Node* Tran_AdvReward = nullptr;
};

}  // namespace tenfold
