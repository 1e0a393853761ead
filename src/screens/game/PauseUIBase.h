/*
 * Holds the widget pointers that PauseUI works with and places the screen on the middle canvas.
 */
#pragma once
// Widgets of the pause screen (assets/Prefabs/UI/PauseUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class Text;
class UIButton;

class PauseUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  // Null until OnInitialize binds them; PauseUI checks each one before use.
  UIButton* Btn_Close = nullptr;
  Text* Txt_Content = nullptr;
  UIButton* Btn_Info = nullptr;
  UIButton* Btn_Restart = nullptr;
  UIButton* Btn_Home = nullptr;
};

}  // namespace tenfold
