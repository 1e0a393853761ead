#include "board/cmd/SurvivalCmdBase.h"

#include <string>

#include "board/cmd/MapCmdManager.h"
#include "board/Map_Survival.h"
#include "foundation/MDebug.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

Map_Survival* SurvivalCmdBase::CurSurvivalMap(const char* cmdName) const {
  auto* map = dynamic_cast<Map_Survival*>(_cmdManager->CurMap);
  if (map == nullptr) MDebug::LogError(std::string(cmdName) + ".Init CurMap is not the survival board");
  return map;
}

void SurvivalCmdBase::ReleaseNodes(bool cellsOffBoard) {
  if (_nodes != nullptr) {
    if (cellsOffBoard && _map != nullptr) {
      for (NumNode* cell : *_nodes) {
        if (!_map->IsOnBoard(cell)) ObjectPool::Recycle<NumNode>(cell);
      }
    }
    _nodes->clear();
    ObjectPool::Recycle<std::vector<NumNode*>>(_nodes);
    _nodes = nullptr;
  }
  _map = nullptr;
}

}  // namespace tenfold
