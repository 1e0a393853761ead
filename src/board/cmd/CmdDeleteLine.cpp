/*
 * Takes one row's length of cells out of an endless board and can put it back. _removeList tells
 * who holds the cells: it is set while the row is out and null before Do and after Undo, and
 * Recycle uses it to decide whether there are cells to give back to the pool. The saver and the
 * scroll speed are told in both directions.
 */
#include "board/cmd/CmdDeleteLine.h"

#include "board/cmd/MapCmdManager.h"
#include "board/records/MapSaver.h"
#include "board/Map_Endless.h"
#include "board/seams/BoardSeams.h"
#include "board/seams/ICellView.h"
#include "foundation/MDebug.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

namespace {
constexpr float kRowRemovalBlockSeconds = 1.1f;
}

void CmdDeleteLine::Init(int startIndex) {
  IsManual = true;
  _startIndex = startIndex;
  _removeList = nullptr;
  _map = dynamic_cast<Map_Endless*>(_cmdManager->CurMap);
  if (_map == nullptr) MDebug::LogError("CmdDeleteLine.Init CurMap is not an endless board");
}

void CmdDeleteLine::Do() {
  if (_map == nullptr) return;
  auto& seams = BoardSeams::Get();
  _removeList = _map->RemoveNodeRange(_startIndex, NodeIndex::PerLine, true);
  if (!_removeList->empty() && _removeList->front()->Item != nullptr) {
    ICellView* view = _removeList->front()->Item;
    seams.Effects().ShowRowSweep(view);
    seams.PropGift().GetGiftInLine(view->BoardPosition());
    seams.FullScreenMask().SetEnable(kRowRemovalBlockSeconds);
  }
  _map->GetMapSaver().DoDelLine(true);
  seams.ScrollSpeed().OnMapChange(_map);
}

void CmdDeleteLine::Undo() {
  if (_map == nullptr || _removeList == nullptr) return;
  _map->InsertNodeRange(_startIndex, *_removeList);
  // The cells belong to the board again.
  _removeList->clear();
  // The list goes back to the pool empty, so its next user finds no cells of this board in it.
  ObjectPool::Recycle<std::vector<NumNode*>>(_removeList);
  _removeList = nullptr;
  _map->GetMapSaver().DoDelLine(false);
  BoardSeams::Get().ScrollSpeed().OnMapChange(_map);
}

void CmdDeleteLine::Recycle() {
  // True when the row was not put back; after an undo the list is null and the board keeps its
  // cells.
  if (_removeList != nullptr) {
    for (NumNode* cell : *_removeList) ObjectPool::Recycle<NumNode>(cell);
    _removeList->clear();
    ObjectPool::Recycle<std::vector<NumNode*>>(_removeList);
    _removeList = nullptr;
  }
  _map = nullptr;
  ObjectPool::Recycle<CmdDeleteLine>(this);
}

}  // namespace tenfold
