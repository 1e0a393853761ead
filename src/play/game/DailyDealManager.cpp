#include "play/game/DailyDealManager.h"

#include "board/MapBase.h"
#include "board/Map_Daily.h"
#include "foundation/CalendarClock.h"
#include "foundation/MDebug.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "uikit/UIManager.h"

namespace tenfold {

namespace {
constexpr const char* kMenuUI = "MenuUI";

CalendarDate LocalToday() {
  const auto days = std::chrono::floor<std::chrono::days>(CalendarClock::Instance().Now());
  const std::chrono::year_month_day ymd{days};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}
}  // namespace

DailyDealManager::DailyDealManager() = default;

DailyDealManager::~DailyDealManager() {
  if (!_listening) return;
  if (GameManager* game = GameManager::FindInstance())
    game->OnGameEnd.Remove(MAKE_CALLBACK(this, &DailyDealManager::OnGameEnd));
}

void DailyDealManager::Initialize() {
  _lastClearedDay.emplace("DailyLastClearedDay");
  _run.emplace("DailyStreakRun");
  _best.emplace("DailyStreakBest");
  _gameDate.emplace("Date", StatisticKeyPrefix{Map_Daily::kSavePrefix});
  if (!_listening) {
    GameManager::Instance().OnGameEnd.Add(MAKE_CALLBACK(this, &DailyDealManager::OnGameEnd));
    _listening = true;
  }
}

CalendarDate DailyDealManager::Today() const {
  return LocalToday();
}

const DailyDealInfo& DailyDealManager::DealOf(const CalendarDate& date) {
  if (!_deal || !(_deal->date == date)) _deal = DailyDeal::For(date);
  return *_deal;
}

bool DailyDealManager::StartDaily() {
  if (!_gameDate) Initialize();
  LevelManager& level = LevelManager::Instance();
  if (level.Map_Daily == nullptr) {
    MDebug::LogError("[DailyDealManager] the scene has no daily board");
    return false;
  }
  UIManager::Instance().CloseGameUI(kMenuUI);
  const bool needsDeal = level.SetDailyMode();
  if (needsDeal || _gameDate->Value() != Today().Number()) DealToday();
  GameManager::Instance().StartGame();
  return true;
}

void DailyDealManager::DealToday() {
  if (!_gameDate) Initialize();
  LevelManager& level = LevelManager::Instance();
  if (!level.IsDaily()) {
    MDebug::LogError("[DailyDealManager] DealToday while the daily board is not the current board");
    return;
  }
  const CalendarDate today = Today();
  level.ResetCurMapFixed(DealOf(today).digits);
  _gameDate->SetValue(today.Number());
}

DailyStreakState DailyDealManager::Stored() const {
  DailyStreakState state;
  if (!_lastClearedDay) return state;
  state.lastClearedDay = _lastClearedDay->Value();
  state.run = _run->Value();
  state.best = _best->Value();
  return state;
}

int DailyDealManager::CurrentStreak() const {
  return DailyStreak::Current(Stored(), Today());
}

int DailyDealManager::BestStreak() const {
  return Stored().best;
}

bool DailyDealManager::IsClearedToday() const {
  return Stored().lastClearedDay == Today().Number();
}

void DailyDealManager::OnGameEnd(bool win) {
  if (!win || !_gameDate || !LevelManager::Instance().IsDaily()) return;
  // The day of the deal that was cleared: a game begun before midnight
  // counts for the day it was dealt on.
  const int dealt = _gameDate->Value();
  const CalendarDate day = dealt != 0 ? DailyStreak::FromNumber(dealt) : Today();
  DailyStreakState state = Stored();
  if (day.Number() < state.lastClearedDay) return;  // a later day is already in
  DailyStreak::RecordClear(state, day);
  _lastClearedDay->SetValue(state.lastClearedDay);
  _run->SetValue(state.run);
  _best->SetValue(state.best);
}

}  // namespace tenfold
