#pragma once
// EasyGuideUI: what the easy mode allows beyond the usual pairs. Shown with
// true right after the first easy game starts: the close button then appears
// only after a few seconds, so the explanation is read once. Shown with false
// (the menu's help button) it can be closed at once. A game under it stays
// paused while it is read. The back key does what the close button does,
// and nothing while that button is still hidden.
#include "screens/common/BackKeyAnswer.h"
#include "screens/common/ExplanationPause.h"
#include "screens/game/EasyGuideUIBase.h"

namespace tenfold {

// The easy mode's explanation: before the mode's first game, its close
// button comes late.
struct EasyGuideUIArgs {
  bool firstTime = false;
};

class EasyGuideUI : public EasyGuideUIBase {
 public:
  static constexpr const char* NAME = "EasyGuideUI";

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

  void BtnEvent_Close();

 private:
  void ShowCloseBtn();
  void OnBackKey();

  ExplanationPause _pause;
  BackKeyAnswer _back;
};

}  // namespace tenfold
