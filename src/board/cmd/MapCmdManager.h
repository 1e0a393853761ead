#pragma once
// The undo stack of the running game: one command for each step of the
// player's (a pair, a bomb, a swap, an add), each holding the record of what
// its step changed, the rows a pair or a bomb removed included, so one undo
// takes back exactly one step. There is no redo: an undone command is
// recycled at once. "MAP_CAN_UNDO" follows the stack.
//
// The stack holds the player's last kMaxSteps steps (older ones are let go).
// The board writes them with its save as the undo history's text
// (UndoHistory.h), together with the board as it was before the oldest one
// (HistoryText), and a board restored from its save rebuilds the stack from it
// (Restore): the undo of a game survives leaving it, a quit, a crash and a
// reload. A board rebuilt for anything else, or left, lets its stack go.
//
// A step costs the stack nothing beyond its command: the commands keep what
// they changed, and the history's text is made at the save. The board before
// the oldest step is a copy of the board's rule state, taken at the first
// save the stack asks for it by taking the steps back on a copy of the board
// (usually one or two), then brought forward a step each time the oldest one
// is let go; the steps' text is kept from save to save and only the steps
// that came since are written.
//
// Each command the player asked for is a move of the board's game (MapSaver's
// moves), and its undo takes the move back.
#include <cstdint>
#include <string>
#include <vector>

#include "board/rules/RuleState.h"
#include "board/seams/IMoveStack.h"
#include "foundation/Singleton.h"

namespace tenfold {

class MapBase;
class MapCmdBase;

class MapCmdManager : public Singleton<MapCmdManager>, public IMoveStack {
 public:
  // Installs itself as the boards' undo stack (BoardSeams::Moves).
  MapCmdManager();
  ~MapCmdManager() override;
  MapCmdManager(const MapCmdManager&) = delete;
  MapCmdManager& operator=(const MapCmdManager&) = delete;

  MapBase* CurMap = nullptr;

  // The moves the boards ask for: each made a command on `board` and done.
  void EndlessPair(Map_Endless& board, NumNode* first, NumNode* second) override;
  void EndlessBomb(Map_Endless& board, NumNode* centre) override;
  void EndlessAdd(Map_Endless& board) override;
  void SurvivalPair(Map_Survival& board, NumNode* first, NumNode* second) override;
  void SurvivalBomb(Map_Survival& board, NumNode* centre) override;
  void SurvivalAdd(Map_Survival& board) override;
  void Swap(MapBase& board, NumNode* first, NumNode* second) override;
  void SetBoard(MapBase* board) override { CurMap = board; }

  void DoCommand(MapCmdBase* cmd);
  void UndoLastCommand() override;
  void Clear() override;
  // Called when a game starts (the game controller's OnGameStart): the level
  // manager's current board, with a fresh stack unless that board has just
  // rebuilt its stack from its save; the lifelong total learns what the stack
  // could take back.
  void OnGameStart();
  // The board is being rebuilt, or left: its stack goes (the commands name
  // cells that are about to go).
  void ForgetBoard(const MapBase* board) override;

  bool CanUndo() const { return !_cmdRecord.empty(); }
  int Count() const { return static_cast<int>(_cmdRecord.size()); }
  // The player's steps on the stack (one a command).
  int StepCount() const { return Count(); }
  const MapCmdBase* Top() const { return _cmdRecord.empty() ? nullptr : _cmdRecord.back(); }
  // The lifelong points the commands on the stack gave (what undoing them all
  // would take back).
  int GivenOnStack() const;

  // The undo history of `board`'s game as its save stores it: "" when the
  // stack is not that board's or holds no step.
  std::string HistoryText(const MapBase& board) const override;
  // Right after `board` was built from its saved values `saved`: rebuilds the
  // stack from the stored undo history by replaying its steps, quietly, from
  // the board they started on. A history that does not read, or does not end
  // on the board as restored, is dropped with one warning line (the board,
  // score and time stay as saved); false then.
  bool Restore(MapBase& board, const std::vector<int>& saved) override;

  // While a stored step is replayed: the digits its add numbers recorded (""
  // for copies); nullptr in play.
  const std::string* ReplayDigits() const { return _replayDigits; }
  // A replayed step could not be done as recorded.
  void ReplayFault() { _replayFault = true; }

 private:
  void DropOldestStep();
  void ForgetText();
  // Brings _oldest to the board before the oldest step and the steps' text up
  // to the newest step; false when a step cannot say what it was.
  bool CatchUp(const MapBase& board) const;
  bool ReplayStep(MapBase& board, const std::string& code);
  void CountMove(bool isDo);

  std::vector<MapCmdBase*> _cmdRecord;  // oldest first
  // The board before the oldest step (when _oldestKnown), and its text in the
  // history's form (when _oldestCoded).
  mutable RuleState _oldest;
  mutable bool _oldestKnown = false;
  mutable std::string _oldestCode;
  mutable bool _oldestCoded = false;
  // ";" and the text of each of the oldest _coded steps; _stepEnds[i] is where
  // step i's ends.
  mutable std::string _stepsText;
  mutable std::vector<uint32_t> _stepEnds;
  mutable std::size_t _coded = 0;
  const MapBase* _restoredFor = nullptr;
  const std::string* _replayDigits = nullptr;
  bool _replayFault = false;
};

}  // namespace tenfold
