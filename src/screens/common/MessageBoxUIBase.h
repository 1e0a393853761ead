/*
 * Places the message box on the top canvas and holds its widget pointers, which are null until
 * OnInitialize binds them, so users check them first.
 */
#pragma once
// Widgets of the two-button message box (assets/Prefabs/UI/MessageBoxUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class Button;
class Text;

class MessageBoxUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Top; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Text* Txt_Title = nullptr;
  Text* Txt_Content = nullptr;
  Button* Btn_Yes = nullptr;
  Text* Txt_Yes = nullptr;
  Button* Btn_No = nullptr;
  Text* Txt_No = nullptr;
};

}  // namespace tenfold
