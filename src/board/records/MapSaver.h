#pragma once
// The record keeper of one game mode. It holds the current game of that mode in the
// settings store (the board as a line of text, the score, the seconds played, the
// moves made and four step counters, each under "{mode}_key_{name}"), feeds the
// mode's lifetime statistics and reports the play achievements. Every board owns
// one; a game left half-way is continued from these records the next time its mode
// is chosen.
//
// A practice run (the daily deal played again once its day is done) keeps its
// current game like any other, so it too continues after a quit, but scores
// nothing: no lifetime statistics, no history, no achievements, and its board
// gives no lifelong points (MapBase::ChangeScore asks IsPractice).
//
// The board text: decimal integers joined by single commas, entry n for board
// position n (row n / 9, column n % 9): a digit for an active cell, its negative for
// a cleared cell, 0 for a position without a cell; from position 0 up to the last
// cell, no trailing comma; the empty text for a board with no cells.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/GameWords.h"
#include "board/records/GameHistory.h"
#include "board/records/ModeRecords.h"
#include "board/records/StatisticData.h"
#include "board/records/StatisticItemLv.h"

namespace tenfold {

class MapSaver {
 public:
  explicit MapSaver(EGameMode mode);
  // The current game under "{prefix}_key_{name}" instead of the mode's keys;
  // the lifetime statistics and the history stay the mode's (one set, shared
  // with the mode's own keeper: ModeRecords).
  MapSaver(EGameMode mode, StatisticKeyPrefix currentGame);
  virtual ~MapSaver();
  MapSaver(const MapSaver&) = delete;
  MapSaver& operator=(const MapSaver&) = delete;

  // Longest board text ParseBoardText accepts (far above any reachable board).
  static constexpr std::size_t MaxBoardEntries = 100000;

  // Reads a stored board text back into one value per position. Anything that is
  // not a comma-separated list of integers from -9 to 9 (or is absurdly long) is
  // logged once and answered with nullopt, so a damaged save means "no game to
  // continue", never a crash. Empty pieces are skipped ("1,,2" and "1,2," read
  // as 1,2); the empty text is an empty board.
  static std::optional<std::vector<int>> ParseBoardText(std::string_view text);
  // Removes the rows (of CountPerLine positions, the last may be shorter) that
  // hold no live cell, as the game itself would have; the rows after one move
  // up. Returns how many went. A board left empty has no live cell at all.
  static int DropRowsWithoutLiveCell(std::vector<int>& values);

  EGameMode GameMode() const { return _gameMode; }
  bool IsMapEmpty() const { return _curNodeList.Value().empty(); }
  const std::string& CurNodeListText() const { return _curNodeList.Value(); }
  // Keeps the stored board text in a file of its own (a reader refused it).
  void SetAsideBoardText(const std::string& reason) { _curNodeList.SetAside(reason); }
  // The current game's undo history ("{prefix}_key_UndoHistory", the text of
  // UndoHistory.h), written with the board; "" for none.
  const std::string& UndoHistoryText() const { return _undoHistory.Value(); }
  const std::string& UndoHistoryKey() const { return _undoHistory.Key(); }
  virtual void SaveUndoHistory(std::string_view text) { _undoHistory.SetText(text); }
  // While quiet (a replay of stored steps) the play records keep still: no
  // score, step counter, statistic or achievement changes.
  void SetQuiet(bool quiet) { _quiet = quiet; }
  int CurScore() const { return _curScore.Value(); }
  int CurTimer() const { return _curTimer.Value(); }
  int CurStepWithoutTip() const { return _curStepWithoutTip.Value(); }
  int CurStepWithoutUndo() const { return _curStepWithoutUndo.Value(); }
  int CurStepWithoutBomb() const { return _curStepWithoutBomb.Value(); }
  int CurStepWithoutSwap() const { return _curStepWithoutSwap.Value(); }
  // The player's moves in this game (pairs, adds, bombs, swaps); an undo takes
  // its move back, so a won game's count is the length of its winning line.
  // Stored with the board text it counts the moves of (SaveBoardText).
  int CurMoves() const { return _moves; }
  bool IsTimerRunning() const { return _timerRunning; }
  void SetPractice(bool practice) { _practice = practice; }
  bool IsPractice() const { return _practice; }
  // Whether the game as it stands beats the mode's bests: the score against
  // the best when the game was started or continued (the best follows the
  // score as it rises, so it is read at LevelStart), the time against the
  // best winning time (before LevelSuccess records this win). A first game
  // beats an unset best.
  bool BeatsBestScore() const { return _curScore.Value() > _bestScoreAtStart; }
  bool BeatsBestTime() const;

  StatisticData& Statistic() { return _statistic; }
  const StatisticData& Statistic() const { return _statistic; }
  const GameHistory& History() const { return _history; }

  // A new game: clear the current records, then write the new board at once.
  virtual void ResetCurrentRecords(std::string_view boardText);
  virtual void ClearCurData();
  // A lost game's board and undo history go, so it is not continued; its
  // score and time stay for a revive (which saves the board again).
  void DropSavedBoard();
  // The board as its text (board/rules/BoardText.h writes it).
  virtual void SaveBoardText(std::string_view text);
  virtual void ChangeScore(int score);
  virtual void LevelStart();
  virtual void LevelSuccess();
  virtual void LevelFailed();
  virtual void LevelExit();
  // A lost game goes on (a revive): its loss leaves the history again.
  virtual void LevelRevive();
  virtual void UseTip();
  virtual void UseUndo();
  virtual void UseBomb();
  virtual void UseSwap();
  virtual void DoMerge(bool isDo);
  virtual void DoDelLine(bool isDo);
  // A move of the player's done (true) or undone (false).
  virtual void DoMove(bool isDo);

  // The one-second tick of the play timer; counts only while a game is being
  // played, so paused seconds are not counted.
  void UpdateTimer();

 private:
  void StartTimer();
  void StopTimer();
  void StepRun(StatisticItemInt& run, StatisticItemInt& best, int d);

  EGameMode _gameMode;
  StatisticItemInt _curTimer;
  StatisticItemInt _curScore;
  StatisticItemStr _curNodeList;
  StatisticItemStr _undoHistory;
  StatisticItemInt _curStepWithoutTip;
  StatisticItemInt _curStepWithoutUndo;
  StatisticItemInt _curStepWithoutBomb;
  StatisticItemInt _curStepWithoutSwap;
  StatisticItemInt _curMoves;
  int _moves = 0;  // _curMoves as it stands; the store learns it with the board
  // The mode's records, shared with any other keeper of the mode (ModeRecords).
  std::shared_ptr<ModeRecords> _records;
  StatisticData& _statistic;
  GameHistory& _history;

  bool _timerRunning = false;
  bool _quiet = false;
  bool _practice = false;
  int _bestScoreAtStart = 0;
};

}  // namespace tenfold
