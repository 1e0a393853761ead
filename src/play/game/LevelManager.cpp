/*
 * Holds which board is current and leads it through a game: selection, opening, start, win, loss,
 * exit and revival. The boards come from the scene and may be missing, so the steps of a game
 * first check for a current board through HasCurMap. SetMode or SetDailyMode comes first, then one
 * of the Reset calls if it returned true, then LevelStart. GameMode and CurMap are separate state:
 * the daily board also runs under Classic, so the board pointer, not the mode, tells the two
 * apart.
 */
#include "play/game/LevelManager.h"

#include <algorithm>

#include "board/MapBase.h"
#include "board/MapRandomManager.h"
#include "board/Map_Classic.h"
#include "board/Map_Daily.h"
#include "board/Map_Dynamic.h"
#include "board/Map_Easy.h"
#include "board/Map_Survival.h"
#include "board/deal/DealCode.h"
#include "board/deal/DealGenerator.h"
#include "board/records/MapSaver.h"
#include "board/seams/BoardSeams.h"
#include "engine/scene/Scene.h"
#include "foundation/MDebug.h"
#include "platform/AnalyticsService.h"
#include "play/game/BoardHolder.h"
#include "play/game/GameManager.h"
#include "uikit/SceneHolder.h"

namespace tenfold {

namespace {
void Report(const char* name, EGameMode mode) {
  AnalyticsService::Instance().ReportEvent(name, {{"mode", ToString(mode)}});
}
}  // namespace

LevelManager::LevelManager() {
  BoardSeams::Get().SetLevel(this);
}

LevelManager::~LevelManager() {
  // Another level manager may have registered since; its entry is left alone.
  if (BoardSeams* seams = BoardSeams::FindInstance(); seams && &seams->Level() == this)
    seams->SetLevel(nullptr);
}

bool LevelManager::InitMapRoot() {
  Scene& scene = SceneHolder::Instance().Current();
  Node* classicRoot = scene.Find(kClassicRootPath);
  Node* survivalRoot = scene.Find(kSurvivalRootPath);
  BoardHolder* classicHolder = classicRoot ? classicRoot->GetComponent<BoardHolder>() : nullptr;
  BoardHolder* survivalHolder = survivalRoot ? survivalRoot->GetComponent<BoardHolder>() : nullptr;
  if (!classicHolder || !survivalHolder) {
    // Names one path: the survival root if the classic holder was found, else the classic root,
    // even when both are missing.
    MDebug::LogError(std::string("[LevelManager] the scene lacks the boards at ") +
                     (classicHolder ? kSurvivalRootPath : kClassicRootPath));
  }
  // Binds even after the error, with null for what is missing, so no pointer to a board of the
  // previous scene stays behind.
  BindBoards(
      classicHolder ? classicHolder->classic : nullptr, classicHolder ? classicHolder->dynamic : nullptr,
      survivalHolder ? survivalHolder->survival : nullptr, classicHolder ? classicHolder->easy : nullptr);
  BindDailyBoard(classicHolder ? classicHolder->daily : nullptr);
  return classicHolder && survivalHolder;
}

void LevelManager::BindBoards(tenfold::Map_Classic* classic, tenfold::Map_Dynamic* dynamic,
                              tenfold::Map_Survival* survival, tenfold::Map_Easy* easy) {
  // The old pointers have to be copied before the members change. They are used for comparison
  // alone, since the boards behind them may already be destroyed.
  MapBase* previous[] = {Map_Classic, Map_Dynamic, Map_Survival, Map_Easy};
  Map_Classic = classic;
  Map_Dynamic = dynamic;
  Map_Survival = survival;
  Map_Easy = easy;
  // The old scene's board went away with its scene: the current board is
  // the same mode's board of the new scene.
  for (MapBase* old : previous)
    if (CurMap != nullptr && CurMap == old) CurMap = BoardOf(GameMode);
}

void LevelManager::BindDailyBoard(tenfold::Map_Daily* daily) {
  // Has to be worked out before Map_Daily is replaced. BindBoards does not move a current daily
  // board, so a change of scene needs this call as well.
  const bool wasCurrent = CurMap != nullptr && CurMap == Map_Daily;
  Map_Daily = daily;
  if (wasCurrent) CurMap = daily;
}

bool LevelManager::IsDaily() const {
  // The null test matters: with no daily board and no current board both pointers are null and
  // would compare equal.
  return CurMap != nullptr && CurMap == Map_Daily;
}

// Returns true when a new deal is needed: there is no daily board, nothing is saved, or the saved
// game does not read back. False means that the saved game is on the board.
bool LevelManager::SetDailyMode() {
  GameMode = EGameMode::Classic;
  // Without a daily board there is no current board at all: the classic
  // board must never receive the daily deal.
  CurMap = Map_Daily;
  if (!HasCurMap("SetDailyMode")) return true;
  if (CurMap->GetMapSaver().IsMapEmpty()) return true;
  return !CurMap->Init();
}

MapBase* LevelManager::BoardOf(EGameMode mode) const {
  switch (mode) {
    case EGameMode::Classic:
      return Map_Classic;
    case EGameMode::Dynamic:
      return Map_Dynamic;
    case EGameMode::Survival:
      return Map_Survival;
    case EGameMode::Easy:
      return Map_Easy;
    case EGameMode::Tutorial:
      break;
  }
  // The tutorial has no board in this list. The daily board cannot be reached by mode either;
  // SetDailyMode selects it.
  return nullptr;
}

LevelManager::BoardList LevelManager::Boards() const {
  BoardList boards = {Map_Classic, Map_Dynamic, Map_Survival, Map_Easy, Map_Daily};
  // One board may be bound to several modes. Each entry is searched for among those before it, and
  // a repeat becomes null: with the same board at index 0 and 2, index 0 stays and index 2 is
  // cleared. Callers therefore meet a board once, but must skip nulls.
  for (auto it = boards.begin(); it != boards.end(); ++it)
    if (*it && std::find(boards.begin(), it, *it) != it) *it = nullptr;
  return boards;
}

void LevelManager::SavePendingBoards() const {
  // Goes through the bound boards, not just the current one, since a board left for another mode
  // may still have a save waiting.
  for (MapBase* map : Boards())
    if (map && map->IsSavePending()) map->SaveMap();
}

bool LevelManager::HasCurMap(const char* operation) const {
  if (CurMap != nullptr) return true;
  MDebug::LogError(std::string("[LevelManager] ") + operation + ": no board for mode " + ToString(GameMode));
  return false;
}

// Returns true when the caller has to build an opening, false when the saved game is back on the
// board.
bool LevelManager::SetMode(EGameMode mode) {
  GameMode = mode;
  // A mode without a board keeps the current one, so the check below fails only if none was
  // selected before.
  if (MapBase* board = BoardOf(mode)) CurMap = board;
  if (!HasCurMap("SetMode")) return true;
  if (CurMap->GetMapSaver().IsMapEmpty()) return true;
  // A saved text that does not read back leaves the board empty: start anew.
  return !CurMap->Init();
}

void LevelManager::ResetCurMapRandom() {
  if (!HasCurMap("ResetCurMapRandom")) return;
  // The classic board takes a deal with its seed, so that a code for it can be stored; other
  // boards get plain digits.
  if (IsClassicBoard()) {
    const ClassicDeal deal = MapRandomManager::Instance().GetClassicDeal();
    ResetCurMapDeal(deal.seed, deal.digits);
    return;
  }
  CurMap->Init(MapRandomManager::Instance().GetRandomMap(), true);
}

void LevelManager::ResetCurMapFixed(const std::vector<int>& nums) {
  if (!HasCurMap("ResetCurMapFixed")) return;
  CurMap->Init(nums, true);
  // These digits come without a seed, so the code of the previous classic game must go or it would
  // name the wrong deal. The daily deal also arrives through here, but on its own board, and
  // leaves the classic code alone.
  if (IsClassicBoard()) SetClassicDealCode("");
}

// The digits must be the ones the seed generates: the board is filled from the digits while the
// code records just the seed, and nothing here compares them.
void LevelManager::ResetCurMapDeal(uint32_t seed, const std::vector<int>& digits) {
  if (!HasCurMap("ResetCurMapDeal")) return;
  CurMap->Init(digits, true);
  if (IsClassicBoard()) SetClassicDealCode(DealCode::Encode({DealGenerator::kVersion, seed}));
}

bool LevelManager::IsClassicBoard() const {
  // Asks for the board and not the mode, because a daily game has Classic mode too and must not
  // overwrite the classic code.
  return CurMap != nullptr && CurMap == Map_Classic;
}

const std::string& LevelManager::ClassicDealCode() {
  // The record is opened and checked at the first use; later calls return the value directly.
  if (!_classicDealCode) {
    _classicDealCode.emplace("DealCode", EGameMode::Classic);
    // The pause screen shows it as it is: only a code in the form the game
    // writes is kept; anything else (a damaged or edited file, a megabyte of
    // text) is dropped.
    const std::string& stored = _classicDealCode->Value();
    if (!stored.empty() && !DealCode::IsAsWritten(stored)) {
      MDebug::LogError("[LevelManager] the stored deal code (" + std::to_string(stored.size()) +
                       " bytes) is not a deal code; dropped");
      _classicDealCode->SetValue("");
    }
  }
  return _classicDealCode->Value();
}

void LevelManager::SetClassicDealCode(std::string code) {
  // Called for its effect: it makes sure the record is open before the write.
  ClassicDealCode();
  _classicDealCode->SetValue(std::move(code));
}

void LevelManager::LevelStart() {
  if (!HasCurMap("LevelStart")) return;
  Report("LevelStart", GameMode);
  CurMap->LevelStart();
  if (!CurMap->GetMapSaver().IsPractice())
    BoardSeams::Get().Achieve().TriggerEnter(LevelAchieve::StartGame, 1, GameMode);
}

// Needs a current board, which both callers check. It has to run before the board's own
// LevelSuccess or LevelFailed.
GameResult LevelManager::ResultOf(bool won) const {
  const MapSaver& saver = CurMap->GetMapSaver();
  GameResult result;
  result.mode = GameMode;
  result.daily = IsDaily();
  result.won = won;
  result.practice = saver.IsPractice();
  result.seconds = saver.CurTimer();
  result.score = saver.CurScore();
  result.moves = saver.CurMoves();
  // A practice run is no record, whatever it beat.
  result.newBestScore = !result.practice && saver.BeatsBestScore();
  // A time counts only for a win, or a quick loss would be a best; a score may be a new best even
  // in a lost game.
  result.newBestTime = won && !result.practice && saver.BeatsBestTime();
  return result;
}

void LevelManager::LevelSuccess() {
  if (!HasCurMap("LevelSuccess")) return;
  Report("LevelSuccess", GameMode);
  // The result is built first, then OnGameEnd and the end card follow, and the board handles the
  // win last. The daily manager's listener records the day here without marking the saver as
  // practice, so the first clearing still passes the test below and earns its achievements.
  GameManager::Instance().GameSuccess(ResultOf(true));
  CurMap->LevelSuccess();
  if (CurMap->GetMapSaver().IsPractice()) return;  // a practice run earns nothing
  IAchieveManager& achieve = BoardSeams::Get().Achieve();
  achieve.TriggerEnter(LevelAchieve::TotalWinGame, 0, GameMode);
  // A daily win counts as a classic one, since its mode is Classic. A tutorial win adds to the
  // total and nothing else.
  switch (GameMode) {
    case EGameMode::Classic:
      achieve.TriggerEnter(LevelAchieve::WinGameClassic, 0, GameMode);
      break;
    case EGameMode::Dynamic:
      achieve.TriggerEnter(LevelAchieve::WinGameDynamic, 0, GameMode);
      break;
    case EGameMode::Survival:
      achieve.TriggerEnter(LevelAchieve::WinGameSurvival, 0, GameMode);
      break;
    case EGameMode::Easy:
      achieve.TriggerEnter(LevelAchieve::WinGameCasual, 0, GameMode);
      break;
    case EGameMode::Tutorial:
      break;
  }
}

void LevelManager::LevelFailed() {
  if (!HasCurMap("LevelFailed")) return;
  Report("LevelFailed", GameMode);
  // The same order as for a win: result, events and card, then the board. A loss triggers no
  // achievement here.
  GameManager::Instance().GameFailed(ResultOf(false));
  CurMap->LevelFailed();
}

void LevelManager::LevelExit() {
  if (HasCurMap("LevelExit")) CurMap->LevelExit();
}

void LevelManager::LevelRevive() {
  if (!HasCurMap("LevelRevive")) return;
  CurMap->GetMapSaver().LevelRevive();
  CurMap->LevelRevive();
}

}  // namespace tenfold
