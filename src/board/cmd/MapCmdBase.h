#pragma once
// Base of every board command. IsManual is true for a command the player asked
// for; a command that another command caused (a row removal) is marked false by
// its issuer after Init, so one undo takes it back together with its cause.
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

 protected:
  MapCmdManager* _cmdManager;
  int _given = 0;
};

}  // namespace tenfold
