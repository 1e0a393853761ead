#pragma once
// PauseUI: holds the game paused exactly while it is visible. It shows the
// current mode's rules and offers resume (Close, Info, the back key), restart
// (after a confirmation) and going home. Every way out resumes the game
// first, so a confirmed restart happens while the game runs.
#include "board/rules/GameWords.h"
#include "screens/deal/PauseDealCode.h"
#include "screens/game/PauseUIBase.h"

namespace tenfold {

class PauseUI : public PauseUIBase {
 public:
  static constexpr const char* NAME = "PauseUI";
  static constexpr int kRestartConfirmText = 1001;
  static constexpr int kRestartTitleText = 5203;

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;

  void BtnEvent_Close();
  void BtnEvent_Info();
  void BtnEvent_Restart();
  void BtnEvent_Home();

  // The rules text of a mode; 0 for a mode that has none (the tutorial).
  static int ModeContentText(EGameMode mode);

 private:
  void BindingBtnEvent();
  PauseDealCode _dealCode;
};

}  // namespace tenfold
