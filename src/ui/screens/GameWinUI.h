#pragma once
// GameWinUI: a board was cleared. Shown by the game controller with the time
// text and the score; offers a new game of the same mode or the way home.
// It answers no back key: the key reaches the game screen's pause beneath.
#include "ui/screens/GameWinUIBase.h"

namespace tenfold {

class GameWinUI : public GameWinUIBase {
 public:
  static constexpr const char* NAME = "GameWinUI";

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;

  void BtnEvnt_Close();
  void BtnEvnt_Restart();
  void BtnEvnt_Back();

 private:
  void BindingBtnEvent();
};

}  // namespace tenfold
