#include "board/cmd/CmdInsertNodes_Survival.h"

#include "board/records/MapSaver.h"
#include "board/Map_Survival.h"
#include "board/seams/BoardSeams.h"
#include "board/cmd/SpawnDigits.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

void CmdInsertNodes_Survival::Init(std::vector<NumNode*>* nodes, Map_Survival* map) {
  IsManual = true;
  SetStep('a');
  _undone = false;
  _nodes = nodes;
  _map = map;
  SpawnDigits digits(*_cmdManager);
  for (NumNode* cell : *_nodes) {
    const int digit = digits.Next(cell->Number);
    if (digit == cell->Number) continue;
    cell->SetNumber(digit);
    Map_Survival::SetColorByNumber(cell);
  }
  _digits = digits.Finish();
}

void CmdInsertNodes_Survival::AppendStep(std::string& out) const {
  MapCmdBase::AppendStep(out);
  out += _digits;
}

void CmdInsertNodes_Survival::Do() {
  if (_map == nullptr) return;
  _map->InsertNodeList(*_nodes, true);
  _undone = false;
  _map->GetMapSaver().DoMerge(true);
  _map->CheckLevelWin();
}

void CmdInsertNodes_Survival::Undo() {
  if (_map == nullptr) return;
  _map->DeleteNodeList(*_nodes);
  _undone = true;
  _map->GetMapSaver().DoMerge(false);
}

void CmdInsertNodes_Survival::Recycle() {
  ReleaseNodes(_undone);
  _undone = false;
  ObjectPool::Recycle<CmdInsertNodes_Survival>(this);
}

}  // namespace tenfold
