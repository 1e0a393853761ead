/*
 * Declares the loading cover's canvas layer and widget pointers, which stay null until
 * OnInitialize has bound them and which LoadingUI then fills and animates.
 */
#pragma once
// Widgets of the loading cover (assets/Prefabs/UI/LoadingUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class Text;

class LoadingUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Top; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  Node* Tran_Dot0 = nullptr;
  Node* Tran_Dot1 = nullptr;
  Node* Tran_Dot2 = nullptr;
  Text* Txt_Title = nullptr;
  Text* Txt_Subtitle = nullptr;
};

}  // namespace tenfold
