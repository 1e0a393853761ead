#pragma once
// Widgets of the dynamic mode's refresh offer (assets/Prefabs/UI/DynamicRefreshUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class Text;
class UIButton;

class DynamicRefreshUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  UIButton* Btn_Close = nullptr;
  Text* Txt_Content = nullptr;
  Text* Txt_Multiple = nullptr;
  UIButton* Btn_Refresh = nullptr;
};

}  // namespace tenfold
