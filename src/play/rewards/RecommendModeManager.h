#pragma once
// RecommendModeManager: counts the games started in each of the four
// playable modes and the games played to their end, and says when the home
// screen should recommend modes (least played first):
//   - never during the application's first run, nor before the player has
//     finished a first game;
//   - while some mode was never played ("Zero"): once a day;
//   - once every mode was played, the least played fewer than 5 times
//     ("Less5"): once a day (due after the last showing's day plus 1 day);
//   - every mode played at least 5 times ("More5"): every other day.
// The counts and the day of the last showing are stored; the date is kept as
// "YYYY-MM-DD" (one form on every platform and locale).
//
// Until Initialize (the start-up order) nothing is due.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "board/rules/GameWords.h"
#include "foundation/DateTime.h"
#include "foundation/PrefsValue.h"
#include "foundation/Singleton.h"

namespace tenfold {

enum class EConditionType { FirstLaunch = 0, Zero = 1, Less5 = 2, More5 = 3 };

struct RecommendModeData {
  EGameMode Mode = EGameMode::Classic;
  int PlayCount = 0;
  // Smaller counts first.
  // (A difference of two stored counts could overflow.)
  int CompareTo(const RecommendModeData& other) const {
    return (PlayCount > other.PlayCount) - (PlayCount < other.PlayCount);
  }
};

class RecommendModeManager : public Singleton<RecommendModeManager> {
 public:
  static constexpr const char* kCountKeyPrefix = "_playModeCount_";
  static constexpr const char* kDateKey = "_lastShowDateStr";
  static constexpr const char* kFinishedKey = "RecommendModeManager_finishedGames";

  ~RecommendModeManager() override;

  void Initialize() override;
  bool IsShowModeRecommend();
  // The four modes, least played first (a stable order for equal counts).
  std::vector<RecommendModeData> GetRecommendList() const;

  void OnGameStart();
  void OnGameFinished();
  EConditionType Condition() const { return _conditionType; }
  int PlayCount(EGameMode mode) const;
  // Whether a game of a playable mode was ever started, or one finished.
  bool HasPlayed() const;
  int FinishedGames() const { return _finishedGames ? _finishedGames->Value() : 0; }
  DateTime LastShowDate() const { return _lastShowDate; }

 private:
  void SetCondition();

  struct Record {
    RecommendModeData data;
    std::unique_ptr<PrefsInt> stored;
  };
  std::array<Record, 4> _modeRecords;  // Classic, Dynamic, Survival, Easy
  EConditionType _conditionType = EConditionType::FirstLaunch;
  DateTime _lastShowDate = DateTimeMin();
  std::unique_ptr<PrefsString> _lastShowDateStr;
  std::unique_ptr<PrefsInt> _finishedGames;
  bool _initialized = false;
};

}  // namespace tenfold
