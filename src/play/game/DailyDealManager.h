#pragma once
// DailyDealManager: the daily deal in the game. The home screen's Daily entry
// starts today's deal on the daily board, or continues the saved daily game;
// a restart deals today's deal again; a cleared daily deal records its day in
// the streak and keeps the day's result (moves and time).
//
// One scored attempt a day: the first game of a day's deal scores as any
// game does. Once that day is cleared, playing its deal again is practice
// (MapSaver::SetPractice): no lifelong points, no streak change, no
// achievements, no statistics.
//
// Midnight: a scored deal left unfinished stays that day's game. The Daily
// entry continues it (and its clearing counts for its own day, under the
// streak's usual rules) until it is won or abandoned by a restart, which
// deals today's deal. A practice game of an earlier day gives way to today's
// deal.
//
// Today is the calendar clock's date (CalendarClock: tests and the --today
// option fix it). Stored: the streak under "key_DailyLastClearedDay",
// "key_DailyStreakRun" and "key_DailyStreakBest", the result of the last
// cleared day under "key_DailyResultMoves" and "key_DailyResultSeconds", the
// day of the saved daily game under "Daily_key_Date" and its deal's code
// under "Daily_key_DealCode" (the game itself is the daily board's, under
// "Daily_key_...").
#include <optional>
#include <vector>

#include "board/deal/DailyDeal.h"
#include "board/deal/DailyStreak.h"
#include "board/records/StatisticItemLv.h"
#include "foundation/RecordItem.h"
#include "foundation/Singleton.h"

namespace tenfold {

class MapSaver;

// Today's deal as the home screen shows it.
enum class EDailyState {
  NotStarted,  // no daily game saved to continue, today not yet cleared
  InProgress,  // a scored daily game is saved (today's, or an unfinished earlier day's)
  Done,        // today's deal is cleared
};

// What a cleared day's scored game took.
struct DailyResult {
  int moves = 0;
  int seconds = 0;
  bool operator==(const DailyResult&) const = default;
};

class DailyDealManager : public Singleton<DailyDealManager> {
 public:
  DailyDealManager();
  ~DailyDealManager() override;

  // Reads the stored streak and listens for the end of games.
  void Initialize() override;

  CalendarDate Today() const;

  // Closes the home screen and starts (or continues) the daily game.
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
  EDailyState TodayState() const;
  // The scored result of a day, once it is cleared (kept for the last
  // cleared day only).
  std::optional<DailyResult> ResultOf(const CalendarDate& day) const;
  // The day of the saved (or current) daily game; nullopt for none.
  std::optional<CalendarDate> GameDay() const;
  // The opening of the daily game, when it is at hand without a search (the
  // deal dealt in this run, or its code stored with the game; a game saved
  // before the code was has none), and the certificate's steps (0: not at
  // hand).
  std::optional<std::vector<int>> GameOpening(int* certificateSteps = nullptr) const;
  // Whether a game of that day's deal would be (or the current one is) practice.
  bool IsPracticeDay(const CalendarDate& day) const;
  bool IsPractice() const;

 private:
  void OnGameEnd(bool win);
  // Brings impossible stored values (a negative run, a cleared day after
  // today) back to possible ones, each with an error line.
  void CheckStored();
  DailyStreakState Stored() const;
  // The daily board's record keeper; nullptr when no daily board is bound.
  static MapSaver* DailySaver();
  // Marks the daily board's game as practice or scored, from its day.
  void MarkPractice();

  std::optional<DailyDealInfo> _deal;
  std::optional<RecordInt> _lastClearedDay;
  std::optional<RecordInt> _run;
  std::optional<RecordInt> _best;
  std::optional<RecordInt> _resultMoves;
  std::optional<RecordInt> _resultSeconds;
  std::optional<StatisticItemInt> _gameDate;
  std::optional<StatisticItemStr> _gameDeal;
  bool _listening = false;
};

}  // namespace tenfold
