/*
 * Reverses the recorded change on a survival rule state, leaving any other kind of state
 * untouched, and empties the command by handing its held cells to the pool.
 */
#include "board/cmd/SurvivalCmdBase.h"

#include <string>

#include "board/Map_Survival.h"
#include "board/cmd/MapCmdManager.h"
#include "foundation/MDebug.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

void SurvivalCmdBase::TakeBackOn(RuleState& state) const {
  if (auto* survival = std::get_if<SurvivalState>(&state)) survival->Undo(_change);
}

void SurvivalCmdBase::Release() {
  for (NumNode* cell : _taken) ObjectPool::Recycle<NumNode>(cell);
  _taken.clear();
  _change = {};
  _map = nullptr;
}

}  // namespace tenfold
