#pragma once
// Base of every board command. IsManual is true for a command the player asked
// for; a command that another command caused (a row removal) is marked false by
// its issuer after Init, so one undo takes it back together with its cause.
#include <string>

#include "board/cmd/IMapCommand.h"

namespace tenfold {

class MapCmdManager;

class MapCmdBase : public IMapCommand {
 public:
  MapCmdBase();
  bool IsManual = true;
  // What Do gave the lifelong total (the board's ChangeScore answer), which
  // Undo takes back: 0 for commands that score nothing.
  int Given() const { return _given; }
  // The player's step this command stands for, in the undo history's form
  // (UndoHistory.h), appended to `out`; nothing for a command no player asks
  // for (a row removal).
  virtual void AppendStep(std::string& out) const;

 protected:
  // Set by Init: the step's kind ('m', 'b', 's', 'a') and the positions it
  // names, as they were before the command was done.
  void SetStep(char kind, int first = -1, int second = -1);

  MapCmdManager* _cmdManager;
  int _given = 0;
  char _stepKind = 0;
  int _stepFirst = -1;
  int _stepSecond = -1;
};

}  // namespace tenfold
