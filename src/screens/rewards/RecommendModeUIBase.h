#pragma once
// Widgets of the mode recommendation (assets/Prefabs/UI/RecommendModeUI.json).
#include <array>

#include "uikit/UIBase.h"

namespace tenfold {

class UIButton;

class RecommendModeUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  std::array<UIButton*, 4> Btn_Modes{};  // "Classic", "Dynamic", "Survival", "Easy"
  UIButton* Btn_Close = nullptr;
};

}  // namespace tenfold
