/*
 * Declares the lose card's layer and the widget pointers that OnInitialize looks up and GameLoseUI
 * works with.
 */
#pragma once
// Widgets of the lose screen (assets/Prefabs/UI/GameLoseUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class Image;
class Text;
class UIButton;

class GameLoseUIBase : public UIBase {
 public:
  // Middle, because the board is drawn over the Bottom layer and would cover the card.
  EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  // Null until OnInitialize has run, so GameLoseUI tests pointers before use.
  Node* Tran_UIRoot = nullptr;
  Node* Tran_BG = nullptr;
  Node* Tran_Badge = nullptr;
  Node* Tran_Confetti = nullptr;
  Node* Tran_Stats = nullptr;
  Node* Tran_NewBest = nullptr;
  Node* Tran_Earned = nullptr;
  Text* Txt_Time = nullptr;
  Text* Txt_Score = nullptr;
  UIButton* Btn_Restart = nullptr;
  UIButton* Btn_Home = nullptr;
  UIButton* Btn_Revive = nullptr;
  Image* Img_ReviveTip = nullptr;
};

}  // namespace tenfold
