/*
 * Ties each command to the shared MapCmdManager instance as it is constructed.
 */
#include "board/MapCmdBase.h"

#include "board/MapCmdManager.h"

namespace tenfold {

MapCmdBase::MapCmdBase() : _cmdManager(&MapCmdManager::Instance()) {}

}  // namespace tenfold
