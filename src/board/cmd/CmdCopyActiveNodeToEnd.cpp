#include "board/cmd/CmdCopyActiveNodeToEnd.h"

#include "board/Map_Endless.h"
#include "board/cmd/MapCmdManager.h"
#include "board/cmd/SpawnDigits.h"
#include "board/seams/BoardSeams.h"
#include "foundation/MDebug.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

void CmdCopyActiveNodeToEnd::Init(std::vector<NumNode*>* curList) {
  IsManual = true;
  SetStep('a');
  _digits.clear();
  _curList = curList;
  _spawnCount = 0;
  _map = dynamic_cast<Map_Endless*>(_cmdManager->CurMap);
  if (_map == nullptr) MDebug::LogError("CmdCopyActiveNodeToEnd.Init CurMap is not an endless board");
}

void CmdCopyActiveNodeToEnd::Do() {
  if (_map == nullptr || _curList == nullptr) return;
  auto& seams = BoardSeams::Get();
  SpawnDigits digits(*_cmdManager);
  auto* list = ObjectPool::Spawn<std::vector<NumNode*>>();
  list->clear();
  const std::size_t n = _curList->size();
  for (std::size_t p = 0; p < n; ++p) {
    const NumNode* cell = (*_curList)[p];
    if (!cell->IsActive) continue;
    const int digit = digits.Next(cell->Number);
    list->push_back(ObjectPool::Spawn<NumNode>()->Init(NodeIndex::Invalid, digit, true));
  }
  _digits = digits.Finish();
  _spawnCount = static_cast<int>(list->size());
  if (_spawnCount != 0) {
    _map->AddNodeRange(*list);
    seams.ScrollSpeed().OnMapChange(_map);
  } else {
    MDebug::LogError("error CmdCopyActiveNodeToEnd.Do count ==0");
  }
  list->clear();
  ObjectPool::Recycle<std::vector<NumNode*>>(list);
}

void CmdCopyActiveNodeToEnd::Undo() {
  if (_map == nullptr || _spawnCount <= 0) return;
  std::vector<NumNode*>* removed = _map->RemoveNodeRange(_spawnCount);
  for (NumNode* cell : *removed) ObjectPool::Recycle<NumNode>(cell);
  removed->clear();
  ObjectPool::Recycle<std::vector<NumNode*>>(removed);
  BoardSeams::Get().ScrollSpeed().OnMapChange(_map);
}

void CmdCopyActiveNodeToEnd::AppendStep(std::string& out) const {
  MapCmdBase::AppendStep(out);
  out += _digits;
}

void CmdCopyActiveNodeToEnd::Recycle() {
  _curList = nullptr;
  _map = nullptr;
  ObjectPool::Recycle<CmdCopyActiveNodeToEnd>(this);
}

}  // namespace tenfold
