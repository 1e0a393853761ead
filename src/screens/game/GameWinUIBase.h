/*
 * Holds the win card's widgets as pointers that stay null until OnInitialize binds them.
 */
#pragma once
// Widgets of the win screen (assets/Prefabs/UI/GameWinUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class Text;
class UIButton;

class GameWinUIBase : public UIBase {
 public:
  // The Bottom layer would put the card beneath the board, which is still there when the game is
  // won.
  EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  Node* Tran_BG = nullptr;
  Node* Tran_Badge = nullptr;
  Node* Tran_Confetti = nullptr;
  Node* Tran_Stats = nullptr;
  Node* Tran_NewBest = nullptr;
  Node* Tran_Earned = nullptr;
  Node* Tran_ModeLines = nullptr;
  Text* Txt_Time = nullptr;
  Text* Txt_Score = nullptr;
  UIButton* Btn_Restart = nullptr;
  UIButton* Btn_Back = nullptr;
};

}  // namespace tenfold
