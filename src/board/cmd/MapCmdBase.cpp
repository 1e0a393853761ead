#include "board/cmd/MapCmdBase.h"

#include "board/cmd/MapCmdManager.h"

namespace tenfold {

MapCmdBase::MapCmdBase() : _cmdManager(&MapCmdManager::Instance()) {}

}  // namespace tenfold
