#pragma once
// Base of every board command: one step of the player's (a pair, a bomb, a
// swap, an add), done and undone on the board's rule state. Each command keeps
// the record its board's change answered, so that its undo takes back exactly
// what it did, and what it gave the lifelong total; it tells the game around
// the board what the step did (MoveShown) after doing or undoing it.
#include <string>

#include "board/cmd/IMapCommand.h"
#include "board/rules/RuleState.h"

namespace tenfold {

class MapCmdManager;
struct MoveShown;

class MapCmdBase : public IMapCommand {
 public:
  MapCmdBase();
  // What Do gave the lifelong total (the board's ChangeScore answer), which
  // Undo takes back: 0 for commands that score nothing.
  int Given() const { return _given; }
  // The player's step this command stands for, in the undo history's form
  // (UndoHistory.h), appended to `out`.
  virtual void AppendStep(std::string& out) const;
  // The same step on a copy of the board's rule state, which the undo stack
  // keeps as the board before its oldest step: RedoOn does it again on the
  // state as it stood before the step, TakeBackOn takes it back from the state
  // as the step left it. Neither touches a cell, a score or a record.
  virtual void RedoOn(RuleState& state) const = 0;
  virtual void TakeBackOn(RuleState& state) const = 0;

 protected:
  // Set by Init: the step's kind ('m', 'b', 's', 'a') and the positions it
  // names, as they were before the command was done.
  void SetStep(char kind, int first = -1, int second = -1);
  static void Tell(const MoveShown& move);

  MapCmdManager* _cmdManager;
  int _given = 0;
  char _stepKind = 0;
  int _stepFirst = -1;
  int _stepSecond = -1;
};

}  // namespace tenfold
