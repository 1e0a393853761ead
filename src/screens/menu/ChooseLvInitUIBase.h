#pragma once
// Widgets of the classic opening choice (assets/Prefabs/UI/ChooseLvInitUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class UIButton;

class ChooseLvInitUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  UIButton* Btn_Close = nullptr;
  UIButton* Btn_OneTo19 = nullptr;
  UIButton* Btn_Random = nullptr;
};

}  // namespace tenfold
