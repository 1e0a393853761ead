#pragma once
// The undo stack of the running game: one command for each step of the
// player's (a pair, a bomb, a swap, an add), each holding the record of what
// its step changed, the rows a pair or a bomb removed included, so one undo
// takes back exactly one step. There is no redo: an undone command is
// recycled at once. "MAP_CAN_UNDO" follows the stack.
//
// The stack holds the player's last kMaxSteps steps (older ones are let go)
// and knows each as a step of the undo
// history's text (UndoHistory.h), together with the board as it was before
// the oldest one. The board writes that text with its save (HistoryText), and
// a board restored from its save rebuilds the stack from it (Restore): the
// undo of a game survives leaving it, a quit, a crash and a reload. A board
// rebuilt for anything else, or left, lets its stack go.
//
// Each command the player asked for is a move of the board's game (MapSaver's
// moves), and its undo takes the move back.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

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
  int StepCount() const { return static_cast<int>(_steps.size()); }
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
  // A step of the player's on the stack: its text, and the board before it.
  struct Step {
    std::string code;
    std::vector<int8_t> before;
  };
  void DropOldestStep();
  bool ReplayStep(MapBase& board, const std::string& code);
  void CountMove(bool isDo);

  std::vector<MapCmdBase*> _cmdRecord;
  std::deque<Step> _steps;  // one per command of _cmdRecord, oldest first
  std::vector<int8_t> _spareBefore;  // a let-go step's buffer, kept for the next
  // The oldest step's board in the history's form, made when first asked for.
  mutable std::string _oldestBoardCode;
  mutable bool _oldestBoardCoded = false;
  const MapBase* _restoredFor = nullptr;
  const std::string* _replayDigits = nullptr;
  bool _replayFault = false;
};

}  // namespace tenfold
