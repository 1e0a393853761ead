#pragma once
// Widgets of the first-run theme choice (assets/Prefabs/UI/ChooseThemeUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class UIButton;

class ChooseThemeUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  UIButton* Btn_Close = nullptr;
  UIButton* Btn_Theme01 = nullptr;
  UIButton* Btn_Theme02 = nullptr;
};

}  // namespace tenfold
