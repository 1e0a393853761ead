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

 protected:
  MapCmdManager* _cmdManager;
};

}  // namespace tenfold
