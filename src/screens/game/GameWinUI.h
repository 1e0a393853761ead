#pragma once
// GameWinUI: a board was cleared. Shown by the game controller with the time
// text and the score; offers a new game of the same mode or the way home.
// The back key does what its close button does: the game has ended, so the
// pause beneath (which would offer to resume it) must not answer.
#include "screens/game/GameWinUIBase.h"

namespace tenfold {

class GameWinUI : public GameWinUIBase {
 public:
  static constexpr const char* NAME = "GameWinUI";

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;

  void BtnEvent_Close();
  void BtnEvent_Restart();
  void BtnEvent_Back();

 private:
  void BindingBtnEvent();
};

}  // namespace tenfold
