#include "play/game/DailyDealManager.h"

#include <climits>

#include "board/MapBase.h"
#include "board/Map_Daily.h"
#include "foundation/CalendarClock.h"
#include "foundation/MDebug.h"
#include "foundation/StoredNumbers.h"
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
  CheckStored();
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

void DailyDealManager::CheckStored() {
  // Counts a damaged or edited file may hold: a run of -5 days is none.
  for (RecordInt* count : {&*_run, &*_best})
    if (count->Value() < 0) count->SetValue(ClampStored(count->Value(), 0, INT_MAX, count->Key()));
  // A cleared day after today (a clock set back) would stop every later
  // clearing from counting: it reads as today, as the daily reward's date
  // does. One that is no day at all reads as never.
  const int day = _lastClearedDay->Value();
  if (day == 0) return;
  const CalendarDate date = DailyStreak::FromNumber(day);
  const int today = Today().Number();
  const bool isDate = date.year >= 1 && date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
  if (isDate && day <= today) return;
  MDebug::LogError("[DailyDealManager] \"" + _lastClearedDay->Key() + "\" holds " + std::to_string(day) +
                   (isDate ? ", a day after today; today is used" : ", which is no day; it reads as never"));
  _lastClearedDay->SetValue(isDate ? today : 0);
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
