#pragma once
// Widgets of the toast screen (assets/Prefabs/UI/HintUI.json): the entries'
// parent "Content" and the entry template "Content/HintItem" (kept hidden).
#include "uikit/UIBase.h"

namespace tenfold {

class HintUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Top; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_Content = nullptr;
  Node* Tran_HintItem = nullptr;
};

}  // namespace tenfold
