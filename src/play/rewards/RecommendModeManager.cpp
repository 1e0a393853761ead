/*
 * Keeps a stored start count for each of four modes and decides from the smallest one how often a
 * recommendation is due. A game start raises its mode's count and sets the condition anew;
 * finished games are counted apart and must exceed 0 before a recommendation is due.
 * IsShowModeRecommend combines the condition, the clock and the day of the last showing, and
 * GetRecommendList supplies the modes in order. Initialize must run first, as it creates the
 * stored values and hooks the game events.
 */
#include "play/rewards/RecommendModeManager.h"

#include <algorithm>
#include <chrono>

#include "foundation/CalendarClock.h"
#include "foundation/Context.h"
#include "foundation/MDebug.h"
#include "foundation/Main.h"
#include "foundation/StoredNumbers.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"

namespace tenfold {

namespace {
// Paired by index with _modeRecords, so both need the same length; the order also settles ties in
// GetRecommendList.
constexpr EGameMode kModes[] = {EGameMode::Classic, EGameMode::Dynamic, EGameMode::Survival, EGameMode::Easy};

std::string DateText(DateTime day) {
  return FormatDateTime(day).substr(0, 10);
}
}  // namespace

RecommendModeManager::~RecommendModeManager() {
  if (!_initialized) return;
  if (GameManager* game = GameManager::FindInstance()) {
    game->OnGameStart.Remove(MAKE_CALLBACK(this, &RecommendModeManager::OnGameStart));
    game->OnGameFinished.Remove(MAKE_CALLBACK(this, &RecommendModeManager::OnGameFinished));
  }
}

void RecommendModeManager::Initialize() {
  for (std::size_t i = 0; i < _modeRecords.size(); ++i) {
    Record& record = _modeRecords[i];
    record.stored = std::make_unique<PrefsInt>(std::string(kCountKeyPrefix) + ToString(kModes[i]), 0);
    record.data = {kModes[i], record.stored->Value()};
  }
  _lastShowDateStr = std::make_unique<PrefsString>(kDateKey, "");
  _lastShowDate = DateTimeMin();  // read again: a store without the key was never shown
  _finishedGames = std::make_unique<PrefsInt>(kFinishedKey, 0);
  // DateText stores only the day, so midnight is added back for the parser. Unreadable text leaves
  // DateTimeMin, the same as never shown.
  if (const std::string text = _lastShowDateStr->Value(); !text.empty()) {
    if (auto date = ParseDateTime(text + " 00:00:00"))
      _lastShowDate = *date;
    else
      MDebug::LogError("[RecommendModeManager] unreadable " + std::string(kDateKey) + " \"" + text +
                       "\": ignored");
  }
  SetCondition();
  GameManager::Instance().OnGameStart.Add(MAKE_CALLBACK(this, &RecommendModeManager::OnGameStart));
  GameManager::Instance().OnGameFinished.Add(MAKE_CALLBACK(this, &RecommendModeManager::OnGameFinished));
  _initialized = true;
}

void RecommendModeManager::OnGameStart() {
  const EGameMode mode = LevelManager::Instance().GameMode;
  for (Record& record : _modeRecords) {
    if (record.data.Mode != mode || !record.stored) continue;
    record.stored->SetValue(SaturatingAdd(record.stored->Value(), 1));
    record.data.PlayCount = record.stored->Value();
    SetCondition();
    return;
  }
}

void RecommendModeManager::OnGameFinished() {
  if (_finishedGames) _finishedGames->SetValue(SaturatingAdd(_finishedGames->Value(), 1));
}

bool RecommendModeManager::HasPlayed() const {
  if (FinishedGames() > 0) return true;
  for (const Record& record : _modeRecords)
    if (record.data.PlayCount > 0) return true;
  return false;
}

void RecommendModeManager::SetCondition() {
  if (Main::Instance().IsFirstLaunchGame()) {
    _conditionType = EConditionType::FirstLaunch;
    return;
  }
  // The least played mode decides: counts 7, 5, 3 and 9 give Less5, and a single 0 gives Zero.
  int least = _modeRecords[0].data.PlayCount;
  for (const Record& record : _modeRecords) least = std::min(least, record.data.PlayCount);
  _conditionType = least <= 0  ? EConditionType::Zero
                   : least < 5 ? EConditionType::Less5
                               : EConditionType::More5;
}

int RecommendModeManager::PlayCount(EGameMode mode) const {
  for (const Record& record : _modeRecords)
    if (record.data.Mode == mode) return record.data.PlayCount;
  return 0;
}

// Not a plain query: a true result also stores today as the last showing, so a second call on the
// same day returns false.
bool RecommendModeManager::IsShowModeRecommend() {
  if (!_initialized) return false;
  using std::chrono::days;
  const DateTime now = CalendarClock::Instance().Now();
  // A recommendation means something only to a player who knows one mode.
  if (FinishedGames() <= 0) return false;
  bool due = false;
  switch (_conditionType) {
    case EConditionType::FirstLaunch:
      return false;
    case EConditionType::Zero:
      due = StartOfDay(now) != StartOfDay(_lastShowDate);
      break;
    case EConditionType::Less5:
      // _lastShowDate is a midnight and the comparison is strict: after a showing on day 4, Less5
      // is due just after midnight on day 5 and More5 on day 6. A clock set back makes these two
      // wait, while Zero asks only for a different day.
      due = now > _lastShowDate + days{1};
      break;
    case EConditionType::More5:
      due = now > _lastShowDate + days{2};
      break;
  }
  if (!due) return false;
  const DateTime today = StartOfDay(now);
  if (today != StartOfDay(_lastShowDate)) {
    _lastShowDate = today;
    _lastShowDateStr->SetValue(DateText(today));
  }
  return true;
}

// Equal counts keep the order of kModes: 4, 0, 2, 0 gives Dynamic, Easy, Survival, Classic.
std::vector<RecommendModeData> RecommendModeManager::GetRecommendList() const {
  std::vector<RecommendModeData> list;
  for (const Record& record : _modeRecords) list.push_back(record.data);
  std::stable_sort(list.begin(), list.end(),
                   [](const RecommendModeData& a, const RecommendModeData& b) { return a.CompareTo(b) < 0; });
  return list;
}

}  // namespace tenfold
