// The survival board's storage: the place map from grid places to cells, and
// the column moves that keep every column without a gap (cells above a removed
// one fall, cells at and above an inserted one are pushed up).
#include "board/Map_Survival.h"

#include <algorithm>
#include <string>

#include "board/NodeListSort.h"
#include "board/seams/ISurvivalGrid.h"
#include "foundation/MDebug.h"

namespace tenfold {

namespace {
int Slot(NodeIndex index) {
  return index.x * Map_Survival::MAX_COLUMN + index.y;
}
}  // namespace

// ---- the place map ---------------------------------------------------------

NumNode* Map_Survival::NodeAt(NodeIndex index) const {
  return IsOnGrid(index) ? _nodeDic[Slot(index)] : nullptr;
}

void Map_Survival::PlaceInDic(NumNode* cell) {
  NumNode*& slot = _nodeDic[Slot(cell->Index)];
  if (slot == nullptr) ++_nodeCount;
  slot = cell;
}

void Map_Survival::TakeFromDic(NodeIndex index) {
  NumNode*& slot = _nodeDic[Slot(index)];
  if (slot != nullptr) --_nodeCount;
  slot = nullptr;
}

void Map_Survival::MoveInDic(NumNode* cell, NodeIndex to) {
  TakeFromDic(cell->Index);
  cell->SetIndex(to);
  PlaceInDic(cell);
}

// ---- compacting ------------------------------------------------------------

// The game never writes a column with a gap; a board text that has one would break
// every fall and push, so its cells are let fall into place.
void Map_Survival::CompactColumns() {
  bool moved = false;
  for (int y = 0; y < MAX_COLUMN; ++y) {
    int free = 0;
    for (int x = 0; x < MAX_ROW; ++x) {
      NumNode* cell = NodeAt(x, y);
      if (cell == nullptr) continue;
      if (x != free) {
        MoveInDic(cell, NodeIndex{free, y});
        moved = true;
      }
      ++free;
    }
  }
  if (!moved) return;
  MDebug::LogError("Map_Survival.Init: the saved board had gaps in its columns; cells fell into place");
  std::sort(NodeList.begin(), NodeList.end(), NodeListSort::SortForSave);
}

// ---- removing and inserting ----------------------------------------------------

void Map_Survival::SeparateList(const NodeList_t& list) {
  ClearSeparateDic();
  for (NumNode* cell : list) {
    if (cell->Index.y < 0 || cell->Index.y >= MAX_COLUMN) {
      MDebug::LogError("Map_Survival: cell outside the columns at " + cell->Index.ToString());
      continue;
    }
    _separateColumns[cell->Index.y].push_back(cell);
  }
}

void Map_Survival::ClearSeparateDic() {
  for (auto& column : _separateColumns) column.clear();
}

void Map_Survival::DeleteNodeList(const NodeList_t& list) {
  if (list.size() == 2 && list[0]->Index.y != list[1]->Index.y) {
    SetNodeActive(list[0], false, false);
    SetNodeActive(list[1], false, false);
    return;
  }
  SeparateList(list);
  for (auto& column : _separateColumns) {
    if (!column.empty()) DeleteNodesInOneColumn(column);
  }
  ClearSeparateDic();
}

void Map_Survival::InsertNodeList(const NodeList_t& list, bool newOne) {
  if (list.size() == 2 && list[0]->Index.y != list[1]->Index.y) {
    SetNodeActive(list[0], true, newOne);
    SetNodeActive(list[1], true, newOne);
    return;
  }
  SeparateList(list);
  for (auto& column : _separateColumns) {
    if (!column.empty()) InsertNodesInOneColumn(column, newOne);
  }
  ClearSeparateDic();
}

void Map_Survival::DeleteNodesInOneColumn(NodeList_t& cells) {
  std::sort(cells.begin(), cells.end(), NodeListSort::SortNodeInOneColumn);
  // Highest first, so the rows of the ones still to go stay valid.
  for (auto it = cells.rbegin(); it != cells.rend(); ++it) SetNodeActive(*it, false, false);
}

void Map_Survival::InsertNodesInOneColumn(NodeList_t& cells, bool newOne) {
  std::sort(cells.begin(), cells.end(), NodeListSort::SortNodeInOneColumn);
  for (NumNode* cell : cells) SetNodeActive(cell, true, newOne);
}

void Map_Survival::SetNodeActive(NumNode* cell, bool active, bool newOne) {
  if (cell == nullptr) return;
  if (active) {
    if (IsOnBoard(cell)) {
      MDebug::LogError("Map_Survival.SetNodeActive: the cell is on the board already at " +
                       cell->Index.ToString());
      return;
    }
    if (!IsOnGrid(cell->Index)) {
      MDebug::LogError("Map_Survival.SetNodeActive: no place " + cell->Index.ToString());
      return;
    }
    if (NodeAt(cell->Index) != nullptr && NodeAt(MAX_ROW - 1, cell->Index.y) != nullptr) {
      // Pushing would drop the top cell of a full column off the board.
      MDebug::LogError("Map_Survival.SetNodeActive: column " + std::to_string(cell->Index.y) + " is full");
      return;
    }
    OnMapChange();
    NodeList.push_back(cell);
    if (NodeAt(cell->Index) != nullptr) ResetUpIndexByInsert(cell->Index);
    cell->SetActive(true);
    Grid().SpawnItem(cell, newOne);
    PlaceInDic(cell);
    return;
  }

  if (!IsOnBoard(cell)) {
    MDebug::LogError("Map_Survival.SetNodeActive: no such cell on the board at " + cell->Index.ToString());
    return;
  }
  OnMapChange();
  const auto it = std::find(NodeList.begin(), NodeList.end(), cell);
  if (it != NodeList.end()) NodeList.erase(it);
  TakeFromDic(cell->Index);
  ResetUpIndexByDelete(cell->Index);
  if (cell->Item != nullptr) Grid().RecycleItem(cell->Item);
}

void Map_Survival::ResetUpIndexByDelete(NodeIndex index) {
  for (int r = index.x + 1; r < MAX_ROW; ++r) {
    NumNode* cell = NodeAt(r, index.y);
    if (cell == nullptr) break;
    MoveInDic(cell, NodeIndex{r - 1, index.y});
  }
}

void Map_Survival::ResetUpIndexByInsert(NodeIndex index) {
  if (index.x > MAX_ROW - 2) return;
  for (int r = MAX_ROW - 2; r >= index.x; --r) {
    if (NumNode* cell = NodeAt(r, index.y)) MoveInDic(cell, NodeIndex{r + 1, index.y});
  }
}

}  // namespace tenfold
