#include "play/game/DailyDealManager.h"

#include <climits>

#include "board/MapBase.h"
#include "board/Map_Daily.h"
#include "board/deal/DealCode.h"
#include "board/deal/DealGenerator.h"
#include "board/records/MapSaver.h"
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
  _resultMoves.emplace("DailyResultMoves");
  _resultSeconds.emplace("DailyResultSeconds");
  _gameDate.emplace("Date", StatisticKeyPrefix{Map_Daily::kSavePrefix});
  _gameDeal.emplace("DealCode", StatisticKeyPrefix{Map_Daily::kSavePrefix});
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

MapSaver* DailyDealManager::DailySaver() {
  LevelManager* level = LevelManager::FindInstance();
  MapBase* daily = level ? level->Map_Daily : nullptr;
  return daily && daily->HasMapSaver() ? &daily->GetMapSaver() : nullptr;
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
  // A saved scored game is continued whatever its day (a deal left at
  // midnight is still that day's game); an earlier day's practice gives way.
  const std::optional<CalendarDate> day = GameDay();
  if (needsDeal || !day || (!(*day == Today()) && IsPracticeDay(*day)))
    DealToday();
  else
    MarkPractice();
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
  const DailyDealInfo& deal = DealOf(today);
  level.ResetCurMapFixed(deal.digits);
  _gameDate->SetValue(today.Number());
  // As a code: a seed takes all 32 bits, and the code's check refuses a
  // damaged value.
  _gameDeal->SetValue(DealCode::Encode({DealGenerator::kVersion, deal.seed}));
  MarkPractice();
}

std::optional<std::vector<int>> DailyDealManager::GameOpening(int* certificateSteps) const {
  if (certificateSteps) *certificateSteps = 0;
  const std::optional<CalendarDate> day = GameDay();
  if (!day) return std::nullopt;
  if (_deal && _deal->date == *day) {
    if (certificateSteps) *certificateSteps = static_cast<int>(_deal->solution.size());
    return _deal->digits;
  }
  if (!_gameDeal || _gameDeal->Value().empty()) return std::nullopt;
  const std::optional<DealId> deal = DealCode::Decode(_gameDeal->Value());
  if (!deal || deal->version != DealGenerator::kVersion) return std::nullopt;
  return DealGenerator::Classic(deal->seed);
}

void DailyDealManager::MarkPractice() {
  const std::optional<CalendarDate> day = GameDay();
  if (MapSaver* saver = DailySaver()) saver->SetPractice(day && IsPracticeDay(*day));
}

void DailyDealManager::CheckStored() {
  // Counts a damaged or edited file may hold: a run of -5 days is none.
  for (RecordInt* count : {&*_run, &*_best, &*_resultMoves, &*_resultSeconds})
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

std::optional<CalendarDate> DailyDealManager::GameDay() const {
  const int dealt = _gameDate ? _gameDate->Value() : 0;
  if (dealt <= 0) return std::nullopt;
  return DailyStreak::FromNumber(dealt);
}

bool DailyDealManager::IsPracticeDay(const CalendarDate& day) const {
  // A day the streak has already moved past (the clock set back) cannot be
  // scored again either: the streak never goes back.
  const int cleared = Stored().lastClearedDay;
  return cleared != 0 && day.Number() <= cleared;
}

bool DailyDealManager::IsPractice() const {
  const MapSaver* saver = DailySaver();
  return saver && saver->IsPractice();
}

EDailyState DailyDealManager::TodayState() const {
  if (IsClearedToday()) return EDailyState::Done;
  const MapSaver* saver = DailySaver();
  const std::optional<CalendarDate> day = GameDay();
  if (saver && !saver->IsMapEmpty() && day && !IsPracticeDay(*day)) return EDailyState::InProgress;
  return EDailyState::NotStarted;
}

std::optional<DailyResult> DailyDealManager::ResultOf(const CalendarDate& day) const {
  // Only the last cleared day's result is kept.
  if (!_resultMoves || Stored().lastClearedDay != day.Number()) return std::nullopt;
  return DailyResult{_resultMoves->Value(), _resultSeconds->Value()};
}

void DailyDealManager::OnGameEnd(bool win) {
  if (!win || !_gameDate || !LevelManager::Instance().IsDaily()) return;
  const MapSaver* saver = DailySaver();
  if (!saver || saver->IsPractice()) return;
  // The day of the deal that was cleared: a game begun before midnight
  // counts for the day it was dealt on.
  const CalendarDate day = GameDay().value_or(Today());
  DailyStreakState state = Stored();
  if (day.Number() <= state.lastClearedDay) return;  // that day, or a later one, is already in
  DailyStreak::RecordClear(state, day);
  _lastClearedDay->SetValue(state.lastClearedDay);
  _run->SetValue(state.run);
  _best->SetValue(state.best);
  _resultMoves->SetValue(saver->CurMoves());
  _resultSeconds->SetValue(saver->CurTimer());
}

}  // namespace tenfold
