#include "board/cmd/CmdSwapNumber.h"

#include "board/MapBase.h"
#include "board/cmd/MapCmdManager.h"
#include "board/seams/BoardSeams.h"
#include "board/seams/SoundNames.h"
#include "foundation/MDebug.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

void CmdSwapNumber::Init(NumNode* first, NumNode* second) {
  SetStep('s', first->Index.Position(), second->Index.Position());
  IsManual = true;
  _node1 = first;
  _node2 = second;
}

void CmdSwapNumber::Exchange(bool anim) {
  MapBase* map = _cmdManager->CurMap;
  if (map == nullptr || _node1 == nullptr || _node2 == nullptr) {
    MDebug::LogError("CmdSwapNumber without a board or cells");
    return;
  }
  const int first = _node1->Number;
  map->ChangeNodeNumber(_node1, _node2->Number, anim);
  map->ChangeNodeNumber(_node2, first, anim);
}

void CmdSwapNumber::Do() {
  BoardSeams::Get().Sound().PlayOneShot(Const::Sound::Swap);
  Exchange(true);
}

void CmdSwapNumber::Undo() {
  Exchange(false);
}

void CmdSwapNumber::Recycle() {
  _node1 = _node2 = nullptr;
  ObjectPool::Recycle<CmdSwapNumber>(this);
}

}  // namespace tenfold
