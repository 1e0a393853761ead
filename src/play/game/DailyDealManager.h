#pragma once
// DailyDealManager: the daily deal in the game. The home screen's Daily entry
// starts today's deal on the daily board (continuing today's saved daily game
// when there is one; a saved game of an earlier day gives way to today's
// deal), a restart deals today's deal again, and a cleared daily deal records
// its day in the streak.
//
// Today is the calendar clock's date (CalendarClock: tests and the --today
// option fix it). Stored: the streak under
// "key_DailyLastClearedDay", "key_DailyStreakRun" and "key_DailyStreakBest",
// the day of the saved daily game under "Daily_key_Date" (the game itself is
// the daily board's, under "Daily_key_...").
#include <optional>

#include "board/deal/DailyDeal.h"
#include "board/deal/DailyStreak.h"
#include "board/records/StatisticItemLv.h"
#include "foundation/RecordItem.h"
#include "foundation/Singleton.h"

namespace tenfold {

class DailyDealManager : public Singleton<DailyDealManager> {
 public:
  DailyDealManager();
  ~DailyDealManager() override;

  // Reads the stored streak and listens for the end of games.
  void Initialize() override;

  CalendarDate Today() const;

  // Closes the home screen and starts (or continues) today's daily game.
  // False, with an error line, when the scene has no daily board.
  bool StartDaily();
  // Deals today's deal on the daily board, which must be the current board.
  void DealToday();

  // The deal of a day (certified by the solver; the last one is kept, since
  // certifying costs a search).
  const DailyDealInfo& DealOf(const CalendarDate& date);

  int CurrentStreak() const;
  int BestStreak() const;
  bool IsClearedToday() const;

 private:
  void OnGameEnd(bool win);
  // Brings impossible stored values (a negative run, a cleared day after
  // today) back to possible ones, each with an error line.
  void CheckStored();
  DailyStreakState Stored() const;

  std::optional<DailyDealInfo> _deal;
  std::optional<RecordInt> _lastClearedDay;
  std::optional<RecordInt> _run;
  std::optional<RecordInt> _best;
  std::optional<StatisticItemInt> _gameDate;
  bool _listening = false;
};

}  // namespace tenfold
