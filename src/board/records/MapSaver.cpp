/*
 * Keeps a game in progress as stored values and feeds the mode's lasting records from them. Board
 * steps arrive through ChangeScore, DoMerge, DoDelLine and DoMove, where isDo is false for a step
 * taken back. The quiet flag silences these and the prop resets, while practice lets the current
 * game count but leaves best values, totals, history and achievements alone. The move count lives
 * in memory and reaches storage with SaveBoardText. LevelStart begins the one-second timer;
 * LevelSuccess, LevelFailed, LevelExit or destruction ends it.
 */
#include "board/records/MapSaver.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "board/rules/BoardGeometry.h"
#include "board/seams/BoardSeams.h"
#include "foundation/Callback.h"
#include "foundation/MDebug.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/Scheduler.h"
#include "foundation/StoredNumbers.h"

namespace tenfold {

namespace {

// Keeps error lines about a damaged save short however long the damage is.
std::string Excerpt(std::string_view piece) {
  constexpr std::size_t kMax = 16;
  if (piece.size() <= kMax) return std::string(piece);
  return std::string(piece.substr(0, kMax)) + "...";
}

}  // namespace

MapSaver::MapSaver(EGameMode mode) : MapSaver(mode, StatisticKeyPrefix{ToString(mode)}) {}

// The prefix names where the running game's values are stored, while records and history come from
// ModeRecords::Of(mode) whatever the prefix is.
MapSaver::MapSaver(EGameMode mode, StatisticKeyPrefix currentGame)
    : _gameMode(mode),
      _curTimer("CurTimer", currentGame),
      _curScore("CurScore", currentGame),
      _curNodeList("CurNodeList", currentGame),
      _undoHistory("UndoHistory", currentGame),
      _curStepWithoutTip("CurSetpWithoutTip", currentGame),
      _curStepWithoutUndo("CurSetpWithoutUndo", currentGame),
      _curStepWithoutBomb("CurSetpWithoutBomb", currentGame),
      _curStepWithoutSwap("CurSetpWithoutSwap", currentGame),
      _curMoves("CurMoves", currentGame),
      _records(ModeRecords::Of(mode)),
      _statistic(_records->statistic),
      _history(_records->history) {
  _moves = _curMoves.Value();
}

MapSaver::~MapSaver() {
  StopTimer();
}

// Empty pieces are skipped, so "3,,-5," reads as 3 and -5. One bad piece or too many entries
// refuses the whole text; an empty text gives an empty list, not nullopt.
std::optional<std::vector<int>> MapSaver::ParseBoardText(std::string_view text) {
  std::vector<int> values;
  const std::size_t commas = static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
  // Bounded, so a damaged text full of commas cannot ask for a huge allocation.
  values.reserve(std::min(commas + 1, MaxBoardEntries));

  std::size_t start = 0;
  std::size_t entry = 0;
  // The last piece has no comma after it: end becomes text.size(), and start then passes it, which
  // ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view piece = text.substr(start, end - start);
    if (!piece.empty()) {
      if (values.size() == MaxBoardEntries) {
        MDebug::LogError("MapSaver: saved board has more than " + std::to_string(MaxBoardEntries) +
                         " entries; ignored");
        return std::nullopt;
      }
      int value = 0;
      const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
      if (ec != std::errc() || ptr != piece.data() + piece.size() || value < -9 || value > 9) {
        MDebug::LogError("MapSaver: saved board entry " + std::to_string(entry) + " \"" + Excerpt(piece) +
                         "\" is not a number from -9 to 9; ignored");
        return std::nullopt;
      }
      values.push_back(value);
      ++entry;
    }
    start = end + 1;
  }
  return values;
}

// Closes up the rows in place and returns how many went. With 27 values in rows of nine and no
// positive value in the middle row, the third row is copied to index 9, kept ends at 18 and the
// answer is 1. kept never passes row, so no row is overwritten before it is read.
int MapSaver::DropRowsWithoutLiveCell(std::vector<int>& values) {
  const std::size_t perLine = Const::CountPerLine;
  std::size_t kept = 0;
  int dropped = 0;
  for (std::size_t row = 0; row < values.size(); row += perLine) {
    const std::size_t end = std::min(values.size(), row + perLine);
    if (std::none_of(values.begin() + row, values.begin() + end, [](int v) { return v > 0; })) {
      ++dropped;
      continue;
    }
    std::copy(values.begin() + row, values.begin() + end, values.begin() + kept);
    kept += end - row;
  }
  values.resize(kept);
  return dropped;
}

void MapSaver::ResetCurrentRecords(std::string_view boardText) {
  // Has to come first, because ClearCurData empties the board text that SaveBoardText then writes.
  ClearCurData();
  SaveBoardText(boardText);
}

void MapSaver::ClearCurData() {
  MDebug::Log("MapSaver: ClearCurData");
  _curTimer.SetValue(0);
  _curScore.SetValue(0);
  _curStepWithoutTip.SetValue(0);
  _curStepWithoutUndo.SetValue(0);
  _curStepWithoutBomb.SetValue(0);
  _curStepWithoutSwap.SetValue(0);
  // Zeroed in memory and in storage together; otherwise the next SaveBoardText would see a
  // difference and write the old count back.
  _moves = 0;
  _curMoves.SetValue(0);
  _curNodeList.SetValue(std::string());
  _undoHistory.SetValue(std::string());
  MessageCenter::SendMessage(MessageID::MAP_SCORE_CHANGE, 0);
  MessageCenter::SendMessage(MessageID::MAP_UPDATE_TIMER, 0);
}

// The undo text must end on the saved board, so the two go together; score, time and moves stay.
void MapSaver::DropSavedBoard() {
  _curNodeList.SetValue(std::string());
  _undoHistory.SetValue(std::string());
}

void MapSaver::SaveBoardText(std::string_view text) {
  _curNodeList.SetText(text);
  if (_curMoves.Value() != _moves) _curMoves.SetValue(_moves);
}

void MapSaver::ChangeScore(int score) {
  if (_quiet) return;
  _curScore.Add(score);
  const int newScore = _curScore.Value();
  MessageCenter::SendMessage(MessageID::MAP_SCORE_CHANGE, newScore);
  if (_practice) return;
  // The best is raised here and not lowered, even when a later change brings the score down.
  if (newScore > _statistic.BestScore.Value()) _statistic.BestScore.SetValue(newScore);
  BoardSeams::Get().Achieve().TriggerEnter(AchieveTrigger::BestScore, newScore, _gameMode);
}

void MapSaver::StartTimer() {
  Scheduler& scheduler = Scheduler::Instance();
  const auto tick = MAKE_CALLBACK(this, &MapSaver::UpdateTimer);
  // A second LevelStart without an end in between must not make seconds count twice.
  if (_timerRunning) scheduler.RemoveTimer(tick);
  scheduler.AddTimer(1.f, true, tick);
  _timerRunning = true;
}

void MapSaver::StopTimer() {
  if (!_timerRunning) return;
  _timerRunning = false;
  // The destructor comes through here too, so a missing context or scheduler is accepted and just
  // the flag is cleared.
  if (!Context::HasCurrent()) return;
  if (Scheduler* scheduler = Context::Current().Find<Scheduler>()) {
    scheduler->RemoveTimer(MAKE_CALLBACK(this, &MapSaver::UpdateTimer));
  }
}

// A best of 0 means no time is recorded yet. Ask before LevelSuccess, which stores the new best:
// once 95 has replaced 120, 95 < 95 is false.
bool MapSaver::BeatsBestTime() const {
  const int best = _statistic.BestTimer.Value();
  return best == 0 || _curTimer.Value() < best;
}

void MapSaver::LevelStart() {
  // Copied before play, since ChangeScore raises BestScore while the game runs and the old mark
  // would be lost.
  _bestScoreAtStart = _statistic.BestScore.Value();
  StartTimer();
}

void MapSaver::LevelSuccess() {
  StopTimer();
  if (_practice) return;
  _statistic.WinGameCount.Add(1);
  const int best = _statistic.BestTimer.Value();
  const int now = _curTimer.Value();
  if (best == 0 || now < best) _statistic.BestTimer.SetValue(now);
  _history.Add({_curScore.Value(), now, true});
  // Follows the BestTimer update, so the achievement sees a best that includes this win.
  BoardSeams::Get().Achieve().TriggerEnter(AchieveTrigger::BestTimer, _statistic.BestTimer.Value(),
                                           _gameMode);
}

void MapSaver::LevelFailed() {
  StopTimer();
  if (!_practice) _history.Add({_curScore.Value(), _curTimer.Value(), false});
}

void MapSaver::LevelRevive() {
  // Removes the entry LevelFailed wrote, under the same practice test; without the test, reviving
  // a practice game could remove a real loss.
  if (!_practice) _history.TakeBackLastLoss();
}

void MapSaver::LevelExit() {
  StopTimer();
}

// A run already at 0 (a prop used twice in a row) is not written again.
void MapSaver::UseTip() {
  if (_quiet || _curStepWithoutTip.Value() == 0) return;
  _curStepWithoutTip.SetValue(0);
}
void MapSaver::UseUndo() {
  if (_quiet || _curStepWithoutUndo.Value() == 0) return;
  _curStepWithoutUndo.SetValue(0);
}
void MapSaver::UseBomb() {
  if (_quiet || _curStepWithoutBomb.Value() == 0) return;
  _curStepWithoutBomb.SetValue(0);
}
void MapSaver::UseSwap() {
  if (_quiet || _curStepWithoutSwap.Value() == 0) return;
  _curStepWithoutSwap.SetValue(0);
}

void MapSaver::StepRun(StatisticItemInt& run, StatisticItemInt& best, int d) {
  // A run is "moves since the prop was last used": undoing a move made before the
  // prop was used must not take it below zero.
  run.Add(d);
  // Taking a move back lowers the run but leaves a best it has already set.
  if (!_practice && run.Value() > best.Value()) best.SetValue(run.Value());
}

void MapSaver::DoMerge(bool isDo) {
  if (_quiet) return;
  const int d = isDo ? 1 : -1;
  StepRun(_curStepWithoutTip, _statistic.MaxStepWithoutTip, d);
  StepRun(_curStepWithoutUndo, _statistic.MaxStepWithoutUndo, d);
  StepRun(_curStepWithoutBomb, _statistic.MaxStepWithoutBomb, d);
  StepRun(_curStepWithoutSwap, _statistic.MaxStepWithoutSwap, d);
  if (_practice) return;
  _statistic.TotalMerge.Add(d);
  BoardSeams::Get().Achieve().TriggerEnter(AchieveTrigger::TotalMerge, 0, _gameMode);
}

void MapSaver::DoDelLine(bool isDo) {
  if (_quiet) return;
  if (!_practice) _statistic.TotalDelLine.Add(isDo ? 1 : -1);
}

void MapSaver::DoMove(bool isDo) {
  if (_quiet) return;
  // Counted here, stored with the board: a move is on the disk with its board.
  _moves = std::max(0, SaturatingAdd(_moves, isDo ? 1 : -1));
}

void MapSaver::UpdateTimer() {
  // The timer repeats whatever the game's state is, so ticks outside play are dropped here.
  if (!BoardSeams::Get().Game().IsPlaying()) return;
  _curTimer.Add(1);
  MessageCenter::SendMessage(MessageID::MAP_UPDATE_TIMER, _curTimer.Value());
  if (_practice) return;
  _statistic.TotalTimer.Add(1);
  BoardSeams::Get().Achieve().TriggerEnter(AchieveTrigger::TotalGameTimer, 0, _gameMode);
}

}  // namespace tenfold
