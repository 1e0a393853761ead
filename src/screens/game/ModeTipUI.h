#pragma once
// ModeTipUI: the description of a mode (its title, its rules and its
// pictures), from the menu's "?" buttons and, once, over the first dynamic
// and survival game (which stays paused meanwhile). The easy mode has its
// texts but no pictures. The back key closes it, as "Got it" does.
#include "board/rules/GameWords.h"
#include "screens/common/BackKeyAnswer.h"
#include "screens/common/ExplanationPause.h"
#include "screens/game/ModeTipUIBase.h"

namespace tenfold {

// A mode's description: which mode.
struct ModeTipUIArgs {
  EGameMode mode = EGameMode::Classic;
};

class ModeTipUI : public ModeTipUIBase {
 public:
  static constexpr const char* NAME = "ModeTipUI";

  struct ModeTexts {
    int title = 0;
    int content = 0;
  };
  // The title and content texts of a mode; zeros for a mode without a description.
  static ModeTexts TextsOf(EGameMode mode);

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

  void BtnEvent_Close();

  EGameMode Mode() const { return _gameMode; }

 private:
  EGameMode _gameMode = EGameMode::Classic;
  ExplanationPause _pause;
  BackKeyAnswer _back;
};

}  // namespace tenfold
