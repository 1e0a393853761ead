#pragma once
// GameManager: turns the player's choices into games. It starts a game of
// the chosen mode (continuing the saved one, or building an opening first:
// classic lets the player choose between the fixed opening and a generated
// one), routes the game screen's buttons to the current board, keeps the prop
// stock honest, and ends the game by a win, a loss or leaving.
//
// The player's actions (UserAct_) do nothing unless a game has started and is
// not paused. The screens test the stock before calling a prop action; the
// tip is paid only when it found a pair.
//
// Events: OnGameStart once the board is started (the undo stack empties
// itself on it); OnGameEnd(true) on a win, (false) on a loss, leaving or
// restarting; OnGamePause(state) when the pause state really changes;
// OnNumbersAdded after the player added numbers; OnTipFoundNoPair when a
// tip found no pair to show (the guide then points at the add button). The
// decoration and the guides sit above the controller and listen.
#include <optional>
#include <string>
#include <vector>

#include "board/rules/GameWords.h"
#include "board/deal/DealCode.h"
#include "board/seams/IGameManager.h"
#include "foundation/GameEvent.h"
#include "foundation/RecordItem.h"
#include "foundation/Singleton.h"
#include "play/game/GameResult.h"

namespace tenfold {

class LevelManager;
class MapBase;
class NumNode;
class PlayerData;

class GameManager : public Singleton<GameManager>, public IGameManager {
 public:
  static constexpr float kSwapCompleteDelay = 0.6f;

  GameManager();
  ~GameManager() override;

  GameEvent<> OnGameStart;
  GameEvent<bool> OnGameEnd;
  // A game played to its end (won, or lost in survival; not left, restarted
  // or the tutorial), after OnGameEnd.
  GameEvent<> OnGameFinished;
  GameEvent<bool> OnGamePause;
  GameEvent<> OnNumbersAdded;
  GameEvent<> OnTipFoundNoPair;
  // The swap's digits have changed places (kSwapCompleteDelay after the swap).
  GameEvent<> OnSwapDone;

  // Takes the level manager and the player data, opens "IsFixedClassic",
  // and lets the undo stack hear OnGameStart.
  void Initialize() override;

  bool IsPlaying() const override { return _isGameStart && !_isPause; }
  // From StartGame until the game is left (BackToMenu) or restarted; a game
  // won or lost stays started under its end card (a survival game revives).
  bool IsGameStart() const { return _isGameStart; }
  // Games started in this run (a restart counts): the home screen's visits
  // are told apart by it.
  int GamesStarted() const { return _gamesStarted; }
  bool IsPause() const { return _isPause; }
  // Whether the current classic game began from the fixed opening.
  bool IsFixedClassic() const { return _isFixedClassic && _isFixedClassic->Value(); }

  void SetGameMode(EGameMode mode);
  void SetNewMap(EGameMode mode);
  void InitClassicMap(bool fixedNums);
  // The opening choice closed without a choice: nothing new starts. The game
  // a restart would have replaced goes on as saved; with none (a new classic
  // game asked for from home, or after a win), the home screen shows.
  void CloseOpeningChoice();
  // A classic game of the deal a code names (DealCode): false, and nothing
  // started, for a generator version this build does not have.
  bool InitClassicDeal(const DealId& deal);
  void StartGame();
  void RestartGame();
  void PauseToRestartGame();
  void ReviveGame();
  // The end of a game: OnGameEnd, then the end card ("GameWinUI" or
  // "GameLoseUI") with the result as its argument.
  void GameSuccess(const GameResult& result);
  void GameFailed(const GameResult& result);
  void BackToMenu();
  void PauseGame(bool state);

  void UserAct_AddNewNodes();
  // The pair of the still-clearable badge's way when it knows one for the
  // board in play (the first time with a toast that says so), else the
  // board's first pair; a way that adds first says to add instead.
  void UserAct_Tip();
  void UserAct_Undo();
  void UserAct_Boom(NumNode* center);
  void UserAct_Swap(NumNode* first, NumNode* second);

 private:
  // "This pair keeps the board clearable" (the first such tip only), and
  // "add numbers first" for a way that starts with an add.
  static constexpr int kTipOnTheWayText = 8050;
  static constexpr int kTipAddFirstText = 8051;
  enum class WayTip { None, Shown, AddFirst };
  WayTip ShowWayTip(MapBase& map);
  LevelManager& Level();
  PlayerData& Player();
  void OnSwapComplete();
  static void Report(const std::string& name, const std::string& key, const std::string& value);
  static void PlaySound(const char* name);

  bool _isGameStart = false;
  int _gamesStarted = 0;
  bool _isPause = false;
  LevelManager* _levelManager = nullptr;
  PlayerData* _playerData = nullptr;
  std::optional<RecordBool> _isFixedClassic;
  std::optional<RecordBool> _wayTipTold;  // the way's tip has said what it is
};

}  // namespace tenfold
