/*
 * Declares the widget pointers shared by the binding base and RateUI. They start null until
 * OnInitialize fills them, so a derived screen calls the base version before using them.
 */
#pragma once
// Widgets of the rating prompt (assets/Prefabs/UI/RateUI.json).
#include <array>

#include "uikit/UIBase.h"

namespace tenfold {

class UIButton;

class RateUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  UIButton* Btn_Close = nullptr;
  UIButton* Btn_Mail = nullptr;
  UIButton* Btn_Continue = nullptr;
  Node* Gobj_stars = nullptr;
  std::array<UIButton*, 5> Btn_Stars{};  // "BG/stars/Star0" .. "Star4"
  Node* Gobj_nostars = nullptr;
};

}  // namespace tenfold
