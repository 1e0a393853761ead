#pragma once
// Widgets of a mode's description (assets/Prefabs/UI/ModeTipUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class Text;
class UIButton;

class ModeTipUIBase : public UIBase {
 public:
  // Middle, not Bottom: it opens over a game that has just started, and the
  // board is drawn over the Bottom layer, which would hide it.
  EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  Text* Txt_ModeTip = nullptr;
  Text* Txt_Title = nullptr;
  Node* Gobj_ClassicRole = nullptr;
  Node* Gobj_DynamicRole = nullptr;
  Node* Gobj_SurvivalRole = nullptr;
  UIButton* Btn_Close = nullptr;
  Node* Gobj_ClearMark = nullptr;
  Node* Gobj_MultipleMark = nullptr;
  Node* Gobj_SurvivalObj = nullptr;
};

}  // namespace tenfold
