#pragma once
// The lifetime records of one game mode (its statistics and its history of
// finished games), shared by every record keeper of that mode alive at the
// same time. The classic board and the daily board both keep the classic
// mode's records: each with copies of its own, one would write its stale
// counts over the other's (a daily win and a classic win counting as one).
//
// Of(mode) answers the records a live keeper of the mode already holds, or
// reads a fresh set from the settings store; they go when the last keeper
// that holds them goes.
#include <map>
#include <memory>

#include "board/rules/GameWords.h"
#include "board/records/GameHistory.h"
#include "board/records/StatisticData.h"
#include "foundation/Singleton.h"

namespace tenfold {

struct ModeRecords {
  explicit ModeRecords(EGameMode mode) : statistic(mode), history(mode) {}
  StatisticData statistic;
  GameHistory history;

  static std::shared_ptr<ModeRecords> Of(EGameMode mode);
};

// The Context's table of the records in use, by mode.
class ModeRecordsTable : public Singleton<ModeRecordsTable> {
 public:
  std::shared_ptr<ModeRecords> Of(EGameMode mode);

 private:
  std::map<EGameMode, std::weak_ptr<ModeRecords>> _live;
};

}  // namespace tenfold
