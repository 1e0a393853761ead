// The survival board's rules: building, level flow, pairs, the bomb and adding
// numbers. Its storage (the place map and the column moves) is in
// Map_SurvivalColumns.cpp.
#include "board/Map_Survival.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/BoardColors.h"
#include "board/NodeListSort.h"
#include "board/cmd/CmdBoomDelete.h"
#include "board/cmd/CmdInsertNodes_Survival.h"
#include "board/cmd/CmdMergeDelete.h"
#include "board/cmd/MapCmdManager.h"
#include "board/records/MapSaver.h"
#include "board/seams/BoardSeams.h"
#include "engine/core/Random.h"
#include "foundation/Context.h"
#include "foundation/MDebug.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

namespace {
constexpr int kTipTextNoPair = 4100;
}  // namespace

Map_Survival::Map_Survival() {
  for (auto& column : _separateColumns) column.reserve(MAX_ROW);
}

Map_Survival::~Map_Survival() = default;

void Map_Survival::InitMapSaver() {
  _mapSaver = std::make_unique<MapSaver>(EGameMode::Survival);
}

float Map_Survival::SetMapScale() {
  return Grid().Scale();
}

void Map_Survival::SetColorByNumber(NumNode* cell) {
  const auto& colours = Const::Color_Survival();
  const int entry = cell->Number - 1;
  if (entry >= 0 && entry < static_cast<int>(colours.size())) cell->SetColor(colours[entry]);
}

// ---- building --------------------------------------------------------------

void Map_Survival::Init(const std::vector<int>& initParams, bool resetCurRecord) {
  // Normally CleanMap has given the previous game's cells back already; an
  // undo stack that names them goes first.
  MapCmdManager::Instance().ForgetBoard(this);
  CleanMap();
  _saveSuspended = false;
  int dropped = 0;
  for (std::size_t p = 0; p < initParams.size(); ++p) {
    const int v = initParams[p];
    if (v == 0) continue;
    if (p >= static_cast<std::size_t>(MAX_NODE_COUNT)) {
      ++dropped;
      continue;
    }
    NumNode* cell = ObjectPool::Spawn<NumNode>();
    cell->Init(NodeIndex::SwitchIndex(static_cast<int>(p)), std::abs(v), true);
    SetColorByNumber(cell);
    NodeList.push_back(cell);
    PlaceInDic(cell);
  }
  if (dropped > 0) {
    MDebug::LogError("Map_Survival.Init: " + std::to_string(dropped) +
                     " values lie beyond the 12 x 9 grid; ignored");
  }
  CompactColumns();
  if (resetCurRecord) GetMapSaver().ResetCurrentRecords(NodeList);
  InitUI();
}

void Map_Survival::BeginReplay() {
  MapBase::BeginReplay();
  CleanUI();
  _replayGrid = SurvivalGrid;
  SurvivalGrid = nullptr;
}

void Map_Survival::EndReplay() {
  MapBase::EndReplay();
  SurvivalGrid = _replayGrid;
  _replayGrid = nullptr;
  InitUI();
}

NumNode* Map_Survival::CellAt(int position) const {
  if (position < 0 || position >= MAX_NODE_COUNT) return nullptr;
  return NodeAt(NodeIndex::SwitchIndex(position));
}

void Map_Survival::InitUI() {
  for (NumNode* cell : NodeList) Grid().SpawnItem(cell, true);
}

void Map_Survival::CleanUI() {
  Grid().RecycleAllItem();
}

void Map_Survival::CleanMap() {
  CleanUI();
  MapBase::CleanMap();
  _nodeDic.fill(nullptr);
  _nodeCount = 0;
}

// ---- level flow ------------------------------------------------------------

void Map_Survival::LevelStart() {
  MapBase::LevelStart();
  BoardSeams::Get().Select().EnableHandler(this, nullptr);
}

void Map_Survival::CheckLevelWin() {
  if (NodeList.empty()) BoardSeams::Get().Level().LevelSuccess();
}

bool Map_Survival::IsFull() {
  return static_cast<int>(NodeList.size()) > FULL_NODE_COUNT;
}

void Map_Survival::LevelRevive() {
  NodeList_t* removed = SpawnList();
  if (!NodeList.empty()) {
    Random& random = Context::Current().GlobalRandom();
    const int count = static_cast<int>(NodeList.size());
    for (int i = 0; i < REVIVE_DRAWS; ++i) {
      NumNode* cell = NodeList[random.Range(0, count)];
      if (std::find(removed->begin(), removed->end(), cell) == removed->end()) removed->push_back(cell);
    }
  }
  DeleteNodeList(*removed);
  MapCmdManager::Instance().Clear();
  // Not a command: nothing will put these cells back.
  for (NumNode* cell : *removed) ObjectPool::Recycle<NumNode>(cell);
  RecycleList(removed);
  BoardSeams::Get().Select().EnableHandler(this, nullptr);
}

void Map_Survival::SaveMap() {
  std::sort(NodeList.begin(), NodeList.end(), NodeListSort::SortForSave);
  GetMapSaver().SaveNodeList(NodeList);
}

// ---- neighbours and pairs ----------------------------------------------------

const NodeList_t& Map_Survival::GetNeighbors(NodeIndex index) {
  NumNode* cell = NodeAt(index);
  if (cell == nullptr) {
    MDebug::LogError("error: index not exist!");
    _noNeighbors.clear();
    return _noNeighbors;
  }
  if (auto it = _neighborRecord.find(index); it != _neighborRecord.end()) return *it->second;

  NodeList_t* list = SpawnList();
  if (NumNode* below = NodeAt(index.x - 1, index.y)) list->push_back(below);
  if (NumNode* above = NodeAt(index.x + 1, index.y)) list->push_back(above);

  // Reading order runs from the top row down, left to right, skipping empty places.
  NumNode* previous = nullptr;
  for (int y = index.y - 1; y >= 0 && previous == nullptr; --y) previous = NodeAt(index.x, y);
  for (int x = index.x + 1; x < MAX_ROW && previous == nullptr; ++x) {
    for (int y = MAX_COLUMN - 1; y >= 0 && previous == nullptr; --y) previous = NodeAt(x, y);
  }
  NumNode* next = nullptr;
  for (int y = index.y + 1; y < MAX_COLUMN && next == nullptr; ++y) next = NodeAt(index.x, y);
  for (int x = index.x - 1; x >= 0 && next == nullptr; --x) {
    for (int y = 0; y < MAX_COLUMN && next == nullptr; ++y) next = NodeAt(x, y);
  }
  if (previous != nullptr) list->push_back(previous);
  if (next != nullptr) list->push_back(next);

  _neighborRecord[index] = list;
  return *list;
}

void Map_Survival::PreWarmNode(NodeIndex index) {
  GetNeighbors(index);
}

bool Map_Survival::Judge(NumNode* first, NumNode* second) {
  if (first == nullptr || second == nullptr || first == second) return false;
  if (!JudgeNumber(first->Number, second->Number)) return false;
  const NodeList_t& neighbours = GetNeighbors(first->Index);
  return std::find(neighbours.begin(), neighbours.end(), second) != neighbours.end();
}

void Map_Survival::Merge(NumNode* first, NumNode* second) {
  if (!IsOnBoard(first) || !IsOnBoard(second) || first == second) {
    MDebug::LogError("Map_Survival.Merge: the pair is not on the board");
    return;
  }
  auto* cmd = ObjectPool::Spawn<CmdMergeDelete>();
  cmd->Init(first, second);
  MapCmdManager::Instance().DoCommand(cmd);
}

bool Map_Survival::ShowTip() {
  GetMapSaver().UseTip();
  ClearTip();
  for (NumNode* cell : NodeList) {
    const NodeList_t& neighbours = GetNeighbors(cell->Index);
    for (NumNode* other : neighbours) {
      if (!JudgeNumber(cell->Number, other->Number)) continue;
      cell->SetTip(true);
      other->SetTip(true);
      TipList.clear();
      TipList.push_back(cell);
      TipList.push_back(other);
      return true;
    }
  }
  BoardSeams::Get().Hint().ShowHintById(kTipTextNoPair);
  return false;
}

// ---- bomb --------------------------------------------------------------------

NumNode* Map_Survival::GetDefaultBoomCenter() {
  NumNode* best = nullptr;
  int bestDistance = 0;
  for (NumNode* cell : NodeList) {
    const int distance =
        std::abs(cell->Index.x - BOOM_CENTER_ROW) + std::abs(cell->Index.y - BOOM_CENTER_COLUMN);
    if (best == nullptr || distance < bestDistance) {
      best = cell;
      bestDistance = distance;
    }
  }
  return best;
}

void Map_Survival::Boom(NumNode* center) {
  if (!IsOnBoard(center)) {
    MDebug::LogError("Map_Survival.Boom: the centre is not on the board");
    return;
  }
  GetMapSaver().UseBomb();
  NodeList_t* block = SpawnList();
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (NumNode* cell = NodeAt(center->Index.x + dx, center->Index.y + dy)) block->push_back(cell);
    }
  }
  auto* cmd = ObjectPool::Spawn<CmdBoomDelete>();
  cmd->Init(block, center);
  MapCmdManager::Instance().DoCommand(cmd);
}

// ---- add numbers -------------------------------------------------------------

void Map_Survival::SpawnNewNodes() {
  if (IsFull()) BoardSeams::Get().Level().LevelFailed();  // lost; the add still goes ahead
  const int n = static_cast<int>(NodeList.size());
  const int newCount = std::min(2 * n, MAX_NODE_COUNT) - n;
  if (newCount <= 0) return;

  std::sort(NodeList.begin(), NodeList.end(), NodeListSort::SortForSave);
  NodeList_t* fresh = SpawnList();
  int next = 0;
  // The lowest free places, row by row: columns have no gaps, so each column is
  // filled upwards from its top.
  for (int p = 0; p < MAX_NODE_COUNT && next < newCount; ++p) {
    const NodeIndex place = NodeIndex::SwitchIndex(p);
    if (NodeAt(place) != nullptr) continue;
    NumNode* cell = ObjectPool::Spawn<NumNode>();
    cell->Init(place, NodeList[next]->Number, true);
    SetColorByNumber(cell);
    fresh->push_back(cell);
    ++next;
  }
  auto* cmd = ObjectPool::Spawn<CmdInsertNodes_Survival>();
  cmd->Init(fresh, this);
  MapCmdManager::Instance().DoCommand(cmd);
}

}  // namespace tenfold
