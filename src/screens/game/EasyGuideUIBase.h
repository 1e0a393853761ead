#pragma once
// Widgets of the easy mode's explanation (assets/Prefabs/UI/EasyGuideUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class UIButton;

class EasyGuideUIBase : public UIBase {
 public:
  // Middle, not Bottom: it opens over a game that has just started, and the
  // board is drawn over the Bottom layer, which would hide it.
  EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  UIButton* Btn_Close = nullptr;
};

}  // namespace tenfold
