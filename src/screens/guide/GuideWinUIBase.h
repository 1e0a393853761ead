#pragma once
// Widgets of the tutorial's end screen (assets/Prefabs/UI/GuideWinUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class LocalizeText;
class UIButton;

class GuideWinUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Top; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  UIButton* Btn_Close = nullptr;
  LocalizeText* Txt_Title = nullptr;
  LocalizeText* Txt_Content = nullptr;
};

}  // namespace tenfold
