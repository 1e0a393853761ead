/*
 * Declares the home screen's widgets and places it on the bottom canvas; OnInitialize has to run
 * before MenuUI uses the pointers.
 */
#pragma once
// Widgets of the home screen (assets/Prefabs/UI/MenuUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class UIButton;

class MenuUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  // Null until bound, and MenuUI tests each button for null before it touches its node or its
  // click event.
  UIButton* Btn_Classic = nullptr;
  UIButton* Btn_ClassicTip = nullptr;
  UIButton* Btn_Dynamic = nullptr;
  UIButton* Btn_DynamicTip = nullptr;
  UIButton* Btn_Survival = nullptr;
  UIButton* Btn_SurvivalTip = nullptr;
  UIButton* Btn_Easy = nullptr;
  UIButton* Btn_EasyTip = nullptr;
  UIButton* Btn_LeaderBoard = nullptr;
  UIButton* Btn_Rank = nullptr;
  UIButton* Btn_Achieve = nullptr;
  UIButton* Btn_Setting = nullptr;
  UIButton* Btn_OppoCenter = nullptr;
};

}  // namespace tenfold
