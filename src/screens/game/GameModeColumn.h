#pragma once
// The middle of the game screen's header ("Header/Mode", "Header/Day"): the
// name of the mode being played (Classic, Casual, Dynamic, Survival, Daily
// deal) and, for the daily deal, the day of its deal, or "Practice" when
// the deal is played again after its day was cleared. Written when the
// screen shows and again at every game start (a restart from the win card
// starts a game under a screen that stays up).
#include <string>

#include "board/rules/GameWords.h"

namespace tenfold {

class Node;
class Text;

class GameModeColumn {
 public:
  static constexpr int kClassicText = 4201;
  static constexpr int kDynamicText = 4202;
  static constexpr int kSurvivalText = 4203;
  static constexpr int kEasyText = 4210;  // "Casual"

  ~GameModeColumn();
  // uiRoot: the game screen's root.
  void Init(Node* uiRoot);
  void Show();
  void Close();

  // The name the header gives a mode (the daily deal has its own).
  static std::string ModeName(EGameMode mode, bool daily);
  std::string ModeText() const;
  // "" while the day line is hidden.
  std::string DayText() const;

 private:
  void OnGameStart();
  void Refresh();

  Text* _mode = nullptr;
  Text* _day = nullptr;
  bool _listening = false;
};

}  // namespace tenfold
