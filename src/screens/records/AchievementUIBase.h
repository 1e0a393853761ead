#pragma once
// Widgets of the achievements list (assets/Prefabs/UI/AchievementUI.json): the
// back button, the summary line and the scrolled grid whose content holds the
// hidden card template "Item" (Face/Icon, Face/Name, Face/Check).
#include "uikit/UIBase.h"

namespace tenfold {

class Text;
class UIButton;

class AchievementUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  UIButton* Btn_BtnBack = nullptr;
  Text* Txt_Summary = nullptr;
  Node* Tran_Content = nullptr;
  Node* Tran_Item = nullptr;
};

}  // namespace tenfold
