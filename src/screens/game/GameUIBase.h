/*
 * Holds the game screen's widgets as plain pointers, which OnInitialize sets and derived screens
 * then use.
 */
#pragma once
// Widgets of the game screen (assets/Prefabs/UI/GameUI.json), bound by path.
#include "uikit/UIBase.h"

namespace tenfold {

class Group;
class Text;
class UIButton;

class GameUIBase : public UIBase {
 public:
  // The board is drawn over this layer, so a window that must cover the board needs a higher one.
  EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  // Null until OnInitialize has run; this class only points at the widgets and deletes none of
  // them.
  Node* Tran_UIRoot = nullptr;
  UIButton* Btn_Pause = nullptr;
  Text* Txt_Timer = nullptr;
  Text* Txt_Score = nullptr;
  Text* Txt_Multiple = nullptr;
  Group* CvsGrp_NormalBtn = nullptr;
  UIButton* Btn_Add = nullptr;
  UIButton* Btn_Tip = nullptr;
  UIButton* Btn_Boom = nullptr;
  UIButton* Btn_Swap = nullptr;
  UIButton* Btn_Undo = nullptr;
  UIButton* Btn_Refresh = nullptr;
  Group* CvsGrp_TipGroup = nullptr;
  Text* Txt_TipCount = nullptr;
  Text* Txt_BoomCount = nullptr;
  Text* Txt_SwapCount = nullptr;
  Text* Txt_UndoCount = nullptr;
  Group* CvsGrp_BoomBtn = nullptr;
  UIButton* Btn_Cancel = nullptr;
  UIButton* Btn_Submit = nullptr;
  Group* CvsGrp_SwapBtn = nullptr;
  UIButton* Btn_SwapCancel = nullptr;
};

}  // namespace tenfold
