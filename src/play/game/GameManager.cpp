/*
 * Turns mode choices and button presses into calls on the current board, and announces the turning
 * points of a game as events. A start goes from SetGameMode through LevelManager::SetMode, which
 * tells whether a saved game was read back; if none was, SetNewMap builds an opening. Both ways
 * end in StartGame, which needs a current board. A new classic game halts at the choice screen
 * until InitClassicMap, InitClassicDeal or CloseOpeningChoice is called. The started and paused
 * flags decide whether the player's actions have an effect.
 */
#include "play/game/GameManager.h"

#include <any>

#include "board/rules/BoardRules.h"
#include "board/MapBase.h"
#include "board/MapRandomManager.h"
#include "board/cmd/MapCmdManager.h"
#include "board/deal/DealGenerator.h"
#include "board/seams/BoardSeams.h"
#include "board/seams/SoundNames.h"
#include "foundation/MDebug.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/Scheduler.h"
#include "platform/AnalyticsService.h"
#include "play/game/ClearableManager.h"
#include "play/game/DailyDealManager.h"
#include "play/game/LevelManager.h"
#include "play/player/HintManager.h"
#include "play/player/PlayerData.h"
#include "uikit/UIManager.h"

namespace tenfold {

namespace {
constexpr const char* kMenuUI = "MenuUI";
constexpr const char* kGameUI = "GameUI";
constexpr const char* kChooseLvInitUI = "ChooseLvInitUI";
constexpr const char* kGameWinUI = "GameWinUI";
constexpr const char* kGameLoseUI = "GameLoseUI";
}  // namespace

GameManager::GameManager() {
  BoardSeams::Get().SetGame(this);
}

GameManager::~GameManager() {
  // A swap's timer may still be waiting and would call into a destroyed object. The scheduler is
  // looked up without being required, as it may already be gone at shutdown.
  if (Scheduler* scheduler = Scheduler::FindInstance())
    scheduler->RemoveTimer(MAKE_CALLBACK(this, &GameManager::OnSwapComplete));
  // Clears the seam while it still points here, so another game manager registered since keeps its
  // place.
  if (BoardSeams* seams = BoardSeams::FindInstance(); seams && &seams->Game() == this)
    seams->SetGame(nullptr);
}

void GameManager::Initialize() {
  _levelManager = &LevelManager::Instance();
  _playerData = &PlayerData::Instance();
  _isFixedClassic.emplace("IsFixedClassic");
  // The boards' toasts go through the hint manager's seam: make sure it is
  // installed before the first game.
  HintManager::Instance();
  OnGameStart.Add(MAKE_CALLBACK(&MapCmdManager::Instance(), &MapCmdManager::OnGameStart));
}

// Falls back on the singleton, so a game can be started before Initialize has filled the pointer.
LevelManager& GameManager::Level() {
  return _levelManager ? *_levelManager : LevelManager::Instance();
}

PlayerData& GameManager::Player() {
  return _playerData ? *_playerData : PlayerData::Instance();
}

void GameManager::Report(const std::string& name, const std::string& key, const std::string& value) {
  AnalyticsService::Instance().ReportEvent(name, {{key, value}});
}

void GameManager::PlaySound(const char* name) {
  BoardSeams::Get().Sound().PlayOneShot(name);
}

// ---- starting ----------------------------------------------------------------

void GameManager::SetGameMode(EGameMode mode) {
  UIManager::Instance().CloseGameUI(kMenuUI);
  // True means that no saved game was read back and an opening has to be built; false means the
  // board already holds the saved game and can start as it is.
  if (Level().SetMode(mode)) {
    SetNewMap(mode);
    return;
  }
  StartGame();
}

void GameManager::SetNewMap(EGameMode mode) {
  // This test has to come before the mode: the daily board plays under Classic, so the branch
  // below would otherwise ask for an opening.
  if (Level().IsDaily()) {
    // A new daily game is today's deal again, never a choice of opening.
    DailyDealManager::Instance().DealToday();
    StartGame();
    return;
  }
  if (mode == EGameMode::Classic) {
    // Nothing more until the player picks the opening (InitClassicMap).
    UIManager::Instance().ShowGameUI(kChooseLvInitUI);
    if (MapBase* map = Level().CurMap) map->ShowMap(true);
    return;
  }
  Level().ResetCurMapRandom();
  StartGame();
}

void GameManager::InitClassicMap(bool fixedNums) {
  if (!_isFixedClassic) _isFixedClassic.emplace("IsFixedClassic");
  if (fixedNums) {
    Level().ResetCurMapFixed(std::vector<int>(Const::ClassicFixedMap.begin(), Const::ClassicFixedMap.end()));
  } else {
    Level().ResetCurMapRandom();
  }
  // Written before StartGame, so a listener of OnGameStart that asks IsFixedClassic gets the
  // answer for the new game.
  _isFixedClassic->SetValue(fixedNums);
  StartGame();
}

void GameManager::CloseOpeningChoice() {
  // Setting the same mode again reads the saved game back into the board. False means there is
  // one, and StartGame resumes it; it also sets the started flag that RestartGame cleared, and
  // counts one more game in GamesStarted.
  if (!Level().SetMode(Level().GameMode)) {
    StartGame();
    return;
  }
  // No game to go back to: the empty board goes away with the game screen.
  Level().LevelExit();
  UIManager& ui = UIManager::Instance();
  ui.CloseGameUI(kGameUI);
  ui.ShowGameUI(kMenuUI);
}

bool GameManager::InitClassicDeal(const DealId& deal) {
  // A seed stands for the same digits only under the generator version that made it. The check
  // comes before the board is touched, so a refused code leaves the game in play as it was.
  if (deal.version != DealGenerator::kVersion) {
    MDebug::LogError("[GameManager] no deal generator of version " + std::to_string(deal.version));
    return false;
  }
  if (!_isFixedClassic) _isFixedClassic.emplace("IsFixedClassic");
  Level().ResetCurMapDeal(deal.seed, DealGenerator::Classic(deal.seed));
  _isFixedClassic->SetValue(false);
  StartGame();
  return true;
}

// The last step of each way into a game, new or continued. The board is started and both flags are
// set before OnGameStart goes out, so its listeners already find IsPlaying true. The pause flag is
// cleared directly, without an OnGamePause(false).
void GameManager::StartGame() {
  if (Level().CurMap == nullptr) {
    MDebug::LogError("[GameManager] StartGame without a board");
    return;
  }
  PlaySound(Const::Sound::StartGame);
  UIManager& ui = UIManager::Instance();
  ui.ShowGameUI(kGameUI);
  Level().LevelStart();
  _isGameStart = true;
  _isPause = false;
  ++_gamesStarted;
  OnGameStart.Invoke();
}

void GameManager::RestartGame() {
  Level().LevelExit();
  // The game is over; the next one starts in StartGame (at once, or once
  // the classic opening is chosen).
  _isGameStart = false;
  // The mode alone would not tell a daily game from a classic one; SetNewMap sees it from the
  // current board, which LevelExit leaves selected.
  SetNewMap(Level().GameMode);
}

void GameManager::PauseToRestartGame() {
  // RestartGame sends no OnGameEnd itself. A game given up halfway has not gone through
  // GameSuccess or GameFailed, so its end is told here.
  OnGameEnd.Invoke(false);
  RestartGame();
}

void GameManager::ReviveGame() {
  // The started flag is still set after a loss, so no StartGame is needed and OnGameStart is not
  // sent a second time.
  Level().LevelRevive();
}

// ---- ending ------------------------------------------------------------------

void GameManager::GameSuccess(const GameResult& result) {
  // Called from LevelManager::LevelSuccess before the board handles the win. Listeners therefore
  // still read the moves and time of this game from its saver, as the daily manager does to keep
  // the day's result.
  OnGameEnd.Invoke(true);
  if (result.mode != EGameMode::Tutorial) OnGameFinished.Invoke();
  MapRandomManager::Instance().GameWin();
  UIManager::Instance().ShowGameUI(kGameWinUI, result);
}

void GameManager::GameFailed(const GameResult& result) {
  OnGameEnd.Invoke(false);
  if (result.mode != EGameMode::Tutorial) OnGameFinished.Invoke();
  UIManager::Instance().ShowGameUI(kGameLoseUI, result);
}

void GameManager::BackToMenu() {
  Report("Quit", "mode", ToString(Level().GameMode));
  // Sent while the board is still current and the game still counts as started; leaving and
  // clearing the flag follow. OnGameFinished is left out, since the game was not played to its
  // end.
  OnGameEnd.Invoke(false);
  Level().LevelExit();
  _isGameStart = false;
  UIManager& ui = UIManager::Instance();
  ui.CloseGameUI(kGameUI);
  ui.ShowGameUI(kMenuUI);
}

void GameManager::PauseGame(bool state) {
  if (state == _isPause) return;
  _isPause = state;
  OnGamePause.Invoke(state);
}

// ---- the player's actions ------------------------------------------------------

void GameManager::UserAct_AddNewNodes() {
  if (!IsPlaying() || Level().CurMap == nullptr) return;
  Level().CurMap->SpawnNewNodes();
  OnNumbersAdded.Invoke();
  Report("Add", "mode", ToString(Level().GameMode));
  PlaySound(Const::Sound::Add_Number);
}

// Tries three sources in turn: the pair already marked, the next step of a known way to clear the
// board, then any pair the board finds. Each early return comes before the payment, so a repeated
// tip, an advice to add and a fruitless search cost nothing.
void GameManager::UserAct_Tip() {
  if (!IsPlaying() || Level().CurMap == nullptr) return;
  MapBase& map = *Level().CurMap;
  // Pressing tip again on an unchanged board shows the same pair again, free.
  if (map.ShowMarkedTip()) return;
  switch (ShowWayTip(map)) {
    case WayTip::Shown: break;
    case WayTip::AddFirst: return;
    case WayTip::None:
      if (!map.ShowTip()) {
        OnTipFoundNoPair.Invoke();
        return;
      }
      break;
  }
  Player().ChangeProp(EPropType::Tip, -1);
  // The stock is read after the change, so the event carries what remains once this tip is paid.
  Report("Hint", "left", std::to_string(Player().GetPropCount(EPropType::Tip)));
  PlaySound(Const::Sound::Hint);
}

GameManager::WayTip GameManager::ShowWayTip(MapBase& map) {
  // The badge's search knows a way to clear this board: the tip follows it
  // rather than offering the first pair, which may lead nowhere.
  const ClearableManager* clearable = ClearableManager::FindInstance();
  // Without a ClearableManager there is no way to follow, and the result None sends UserAct_Tip on
  // to the board's own search.
  const std::optional<EndlessMove> step = clearable ? clearable->WayStep(map) : std::nullopt;
  if (!step) return WayTip::None;
  if (step->add) {
    // The way adds numbers before any pair: say so, and point at the
    // button, as a tip on a board without a pair does (nothing to pay).
    HintManager::Instance().ShowHintById(kTipAddFirstText);
    OnTipFoundNoPair.Invoke();
    return WayTip::AddFirst;
  }
  // If the board does not show this pair, the answer is None as well, so the player still gets the
  // ordinary tip.
  if (!map.ShowTipAt(step->first, step->second)) return WayTip::None;
  if (!_wayTipTold) _wayTipTold.emplace("TipWayTold");
  // The flag is a stored record, so the toast is not repeated in later runs. It is opened at the
  // first tip of this kind rather than in Initialize.
  if (!_wayTipTold->Value()) {
    _wayTipTold->SetValue(true);
    HintManager::Instance().ShowHintById(kTipOnTheWayText);
  }
  return WayTip::Shown;
}

void GameManager::UserAct_Undo() {
  if (!IsPlaying() || Level().CurMap == nullptr) return;
  // The stock is not tested here: a caller that skips the test would still have the undo carried
  // out.
  Player().ChangeProp(EPropType::Undo, -1);
  Level().CurMap->Undo();
  Report("Undo", "left", std::to_string(Player().GetPropCount(EPropType::Undo)));
  PlaySound(Const::Sound::Undo);
}

void GameManager::UserAct_Boom(NumNode* center) {
  // A missing target is refused before the stock changes, so a press that hits no cell costs no
  // bomb.
  if (!IsPlaying() || Level().CurMap == nullptr || center == nullptr) return;
  Player().ChangeProp(EPropType::Boom, -1);
  Report("Bomb", "left", std::to_string(Player().GetPropCount(EPropType::Boom)));
  Level().CurMap->Boom(center);
}

void GameManager::UserAct_Swap(NumNode* first, NumNode* second) {
  if (!IsPlaying() || Level().CurMap == nullptr || first == nullptr || second == nullptr) return;
  Player().ChangeProp(EPropType::Swap, -1);
  Level().CurMap->SwapNodeNumber(first, second);
  Report("Swap", "left", std::to_string(Player().GetPropCount(EPropType::Swap)));
  // The board already has the swap order; the timer just holds back OnSwapDone, so listeners do
  // not act while the digits are still moving.
  Scheduler::Instance().AddTimer(kSwapCompleteDelay, false,
                                 MAKE_CALLBACK(this, &GameManager::OnSwapComplete));
}

void GameManager::OnSwapComplete() {
  OnSwapDone.Invoke();
}

}  // namespace tenfold
