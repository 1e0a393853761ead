#include "board/cmd/SurvivalCmdBase.h"

#include <string>

#include "board/Map_Survival.h"
#include "board/cmd/MapCmdManager.h"
#include "foundation/MDebug.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

Map_Survival* SurvivalCmdBase::CurSurvivalMap(const char* cmdName) const {
  auto* map = dynamic_cast<Map_Survival*>(_cmdManager->CurMap);
  if (map == nullptr) MDebug::LogError(std::string(cmdName) + ".Init CurMap is not the survival board");
  return map;
}

void SurvivalCmdBase::Release() {
  for (NumNode* cell : _taken) ObjectPool::Recycle<NumNode>(cell);
  _taken.clear();
  _change = {};
  _map = nullptr;
}

}  // namespace tenfold
