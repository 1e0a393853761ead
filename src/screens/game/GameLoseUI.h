#pragma once
// GameLoseUI: the loss card of an overflowed survival board, shown first and
// on top like the win card: the time and the score (a GameResult as its
// argument), a ribbon for a new best score, and what the game earned
// (EndCardEarned, collected with one tap). It offers a revive (the screen
// closes and the same game goes on, revived), a new game, or the way home.
// Leaving a lost board (Home, its one way out: no close cross beside it)
// replaces it with a fresh random one first, so the lost game does not come
// back. The back key and the controller's B leave as Home does: the game has
// ended, so the pause beneath (which would offer to resume it) must not
// answer.
#include "play/game/GameResult.h"
#include "screens/game/EndCardEarned.h"
#include "screens/game/EndCardLayout.h"
#include "screens/game/GameLoseUIBase.h"

namespace tenfold {

class GameLoseUI : public GameLoseUIBase {
 public:
  static constexpr const char* NAME = "GameLoseUI";

  void OnInitialize(Node* uiRoot) override;
  // Its arguments: the GameResult.
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

  void BtnEvent_Restart();
  void BtnEvent_Home();
  void BtnEvent_Revive();

  const GameResult& Result() const { return _result; }
  EndCardEarned& Earned() { return _earned; }
  void LayOut();

 private:
  void BindingBtnEvent();
  void SetReviveShown(bool shown);

  GameResult _result;
  EndCardEarned _earned;
  // The panel with no middle row, where the rows start (under the stats box)
  // and the room the badge takes above it.
  EndCardLayout _layout{760.f, 415.f, 135.f};
};

}  // namespace tenfold
