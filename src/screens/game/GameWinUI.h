#pragma once
// GameWinUI: the win card, the first thing a cleared board shows, on top of
// everything: "Board cleared!", the time and the score (a GameResult as its
// argument), a ribbon when the game set a new best, the mode's own lines,
// and what the win earned (EndCardEarned: achievements, a rank-up and their
// props, collected with one tap). It offers a new game of the same mode or
// the way home. Home is its one way out (no close cross beside it); the back
// key and the controller's B go home too: the game has ended, so the pause
// beneath (which would offer to resume it) must not answer.
//
// The rows between the stats and the buttons are stacked by EndCardLayout;
// a mode's own lines go into "BG/ModeLines" (hidden unless a mode fills it:
// set its children, its height and show it, then call LayOut): the daily
// deal's, then the player's steps against the shortest way known.
#include "play/game/GameResult.h"
#include "screens/game/EndCardEarned.h"
#include "screens/game/EndCardLayout.h"
#include "screens/game/GameWinUIBase.h"
#include "screens/deal/WinDailyLines.h"
#include "screens/game/WinShortestLine.h"

namespace tenfold {

class GameWinUI : public GameWinUIBase {
 public:
  static constexpr const char* NAME = "GameWinUI";

  void OnInitialize(Node* uiRoot) override;
  // Its arguments: the GameResult.
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

  void BtnEvent_Restart();
  // Home: the card closes and the menu comes up.
  void BtnEvent_Back();

  const GameResult& Result() const { return _result; }
  EndCardEarned& Earned() { return _earned; }
  WinDailyLines& DailyLines() { return _dailyLines; }
  WinShortestLine& ShortestLine() { return _shortestLine; }
  Node* ModeLines() const { return Tran_ModeLines; }
  // Stacks the shown middle rows and sizes the panel to them.
  void LayOut();

 private:
  void BindingBtnEvent();

  GameResult _result;
  EndCardEarned _earned;
  WinDailyLines _dailyLines;
  WinShortestLine _shortestLine;
  // The panel with no middle row, where the rows start (under the stats box)
  // and the room the badge takes above it.
  EndCardLayout _layout{700.f, 430.f, 150.f};
};

}  // namespace tenfold
