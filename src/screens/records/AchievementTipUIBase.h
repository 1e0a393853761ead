/*
 * Keeps the banner's widget pointers, null until OnInitialize binds them, for the derived screen
 * to move and fill; it uses the Top canvas.
 */
#pragma once
// Widgets of the achievement banner (assets/Prefabs/UI/AchievementTipUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class Image;
class Text;

class AchievementTipUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Top; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_Banner = nullptr;
  Image* Img_Icon = nullptr;
  Text* Txt_Name = nullptr;
  Text* Txt_Des = nullptr;
};

}  // namespace tenfold
