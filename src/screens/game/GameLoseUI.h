#pragma once
// GameLoseUI: a survival board overflowed. Shown with the time text and the
// score; offers a revive (a rewarded video for the scene "revive": one frame
// after it completes the screen closes and the same game goes on, revived),
// a new game, or the way home. Leaving a lost board (Close, Home) replaces it
// with a fresh random one first, so the lost game does not come back.
// It answers no back key: the key reaches the game screen's pause beneath.
#include <memory>

#include "screens/game/GameLoseUIBase.h"

namespace tenfold {

class GameLoseUI : public GameLoseUIBase {
 public:
  static constexpr const char* NAME = "GameLoseUI";

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

  void BtnEvent_Close();
  void BtnEvent_Restart();
  void BtnEvent_Home();
  void BtnEvent_Revive();

 private:
  void BindingBtnEvent();
  void OnAdCompleted(bool success);
  void OnReviveReward();
  void SetReviveShown(bool shown);

  bool _adRegistered = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tenfold
