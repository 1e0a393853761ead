#pragma once
// Widgets of the tutorial's overlay (assets/Prefabs/UI/GuideUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class Group;
class Text;
class UIButton;

class GuideUIBase : public UIBase {
 public:
  // Over the tutorial board, which is drawn with the mode boards.
  EUICanvas GetUICanvas() override { return EUICanvas::Top; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  Text* Txt_Title = nullptr;
  Text* Txt_Content = nullptr;
  Group* CvsGrp_NormalBtn = nullptr;
  UIButton* Btn_Add = nullptr;
  UIButton* Btn_Tip = nullptr;
  UIButton* Btn_Boom = nullptr;
  UIButton* Btn_Undo = nullptr;
  UIButton* Btn_Close = nullptr;
};

}  // namespace tenfold
