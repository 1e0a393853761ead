#include "board/Map_Endless.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/rules/BoardGeometry.h"
#include "board/BoardTimings.h"
#include "board/cmd/CmdBoomInactive.h"
#include "board/cmd/CmdCopyActiveNodeToEnd.h"
#include "board/cmd/CmdDeleteLine.h"
#include "board/cmd/MapCmdManager.h"
#include "board/records/MapSaver.h"
#include "board/seams/BoardSeams.h"
#include "board/seams/IBoardScroll.h"
#include "board/seams/ICellView.h"
#include "foundation/MDebug.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

namespace {
constexpr int kPerLine = NodeIndex::PerLine;
constexpr float kLocateTipDuration = 0.3f;
}  // namespace

void Map_Endless::Update() {
  if (FlushSave()) MessageCenter::SendMessage(MessageID::MAP_IS_FULL, IsFull());
  RunDelayCallbacks();
}

void Map_Endless::Init(const std::vector<int>& initParams, bool resetCurRecord) {
  // Normally CleanMap has given the previous game's cells back already; an
  // undo stack that names them goes first.
  MapCmdManager::Instance().ForgetBoard(this);
  MapBase::CleanMap();
  TipPointer().HidePointer();
  _saveSuspended = false;
  // An add at the end of the previous game must not make the first add of
  // this one count as the second in a row.
  _continuousSpawnCount = 0;
  _isContinuousSpawnTwice = false;
  for (std::size_t i = 0; i < initParams.size(); ++i) {
    const int v = initParams[i];
    NumNode* cell = ObjectPool::Spawn<NumNode>();
    cell->Init(NodeIndex::SwitchIndex(static_cast<int>(i)), std::abs(v), v > 0);
    NodeList.push_back(cell);
  }
  if (resetCurRecord) GetMapSaver().ResetCurrentRecords(NodeList);
}

// ---- edits -------------------------------------------------------------------

void Map_Endless::OnMapChange() {
  MapBase::OnMapChange();
  --_continuousSpawnCount;
}

void Map_Endless::ReIndexFrom(int startIndex) {
  const int n = static_cast<int>(NodeList.size());
  for (int p = std::max(startIndex, 0); p < n; ++p) NodeList[p]->SetIndex(NodeIndex::SwitchIndex(p));
}

NodeList_t* Map_Endless::RemoveNodeRange(int count) {
  const int n = static_cast<int>(NodeList.size());
  count = std::clamp(count, 0, n);
  return RemoveNodeRange(n - count, count, false);
}

NodeList_t* Map_Endless::RemoveNodeRange(int startIndex, int count, bool) {
  OnMapChange();
  NodeList_t* removed = SpawnList();
  const int n = static_cast<int>(NodeList.size());
  if (startIndex < 0 || startIndex >= n || count <= 0) return removed;
  count = std::min(count, n - startIndex);
  removed->assign(NodeList.begin() + startIndex, NodeList.begin() + startIndex + count);
  NodeList.erase(NodeList.begin() + startIndex, NodeList.begin() + startIndex + count);
  ReIndexFrom(startIndex);
  return removed;
}

void Map_Endless::InsertNodeRange(int startIndex, const NodeList_t& cells) {
  OnMapChange();
  startIndex = std::clamp(startIndex, 0, static_cast<int>(NodeList.size()));
  NodeList.insert(NodeList.begin() + startIndex, cells.begin(), cells.end());
  ReIndexFrom(startIndex);
}

void Map_Endless::AddNodeRange(const NodeList_t& cells) {
  InsertNodeRange(static_cast<int>(NodeList.size()), cells);
}

void Map_Endless::SetNodeActive(NodeIndex index, bool active) {
  OnMapChange();
  const int p = index.Position();
  if (p < 0 || p >= static_cast<int>(NodeList.size())) {
    MDebug::LogError("SetNodeActive Error: index=" + index.ToString() + " i=" + std::to_string(p) +
                     " count=" + std::to_string(NodeList.size()));
    return;
  }
  NodeList[p]->SetActive(active);
  if (IsLineEmpty(index)) DelLine(index);
}

bool Map_Endless::SetNodeActiveReturnEmpty(NodeIndex index, bool active) {
  OnMapChange();
  const int p = index.Position();
  if (p < 0 || p >= static_cast<int>(NodeList.size())) {
    MDebug::LogError("SetNodeActiveReturnEmpty Error: index=" + index.ToString() + " i=" + std::to_string(p) +
                     " count=" + std::to_string(NodeList.size()));
    return false;
  }
  NodeList[p]->SetActive(active);
  if (!IsLineEmpty(index)) return false;
  DelLine(index);
  return true;
}

bool Map_Endless::IsLineEmpty(NodeIndex index) const {
  const int n = static_cast<int>(NodeList.size());
  const int start = index.x * kPerLine;
  const int end = std::min(start + kPerLine, n);
  for (int p = std::max(start, 0); p < end; ++p) {
    if (NodeList[p]->IsActive) return false;
  }
  return true;
}

void Map_Endless::DelLine(NodeIndex index) {
  auto* cmd = ObjectPool::Spawn<CmdDeleteLine>();
  cmd->Init(index.x * kPerLine);
  cmd->IsManual = false;
  MapCmdManager::Instance().DoCommand(cmd);
}

// ---- props -------------------------------------------------------------------

void Map_Endless::Boom(NumNode* center) {
  if (center == nullptr) {
    MDebug::LogError("Boom center == null");
    return;
  }
  GetMapSaver().UseBomb();
  NodeList_t* list = SpawnList();
  const int n = static_cast<int>(NodeList.size());
  const int lastRow = n > 0 ? NodeList.back()->Index.x : -1;
  const NodeIndex c = center->Index;
  for (int dr = -1; dr <= 1; ++dr) {
    const int r = c.x + dr;
    if (r < 0 || r > lastRow) continue;
    for (int dc = -1; dc <= 1; ++dc) {
      const int col = c.y + dc;
      if (col < 0 || col >= kPerLine) continue;
      const int p = r * kPerLine + col;
      if (p < n && NodeList[p]->IsActive) list->push_back(NodeList[p]);
    }
  }
  auto* cmd = ObjectPool::Spawn<CmdBoomInactive>();
  cmd->Init(list, center);
  MapCmdManager::Instance().DoCommand(cmd);
}

void Map_Endless::SpawnNewNodes() {
  SpawnNewNodesCommon();
}

void Map_Endless::SpawnNewNodesCommon() {
  _isContinuousSpawnTwice = false;
  if (_continuousSpawnCount <= 0 || NodeList.size() < 10) {
    _continuousSpawnCount = 2;
  } else {
    _isContinuousSpawnTwice = true;
    _continuousSpawnCount = 0;
  }
  if (IsFull()) return;
  auto* cmd = ObjectPool::Spawn<CmdCopyActiveNodeToEnd>();
  cmd->Init(&NodeList);
  MapCmdManager::Instance().DoCommand(cmd);
}

// ---- level -------------------------------------------------------------------

void Map_Endless::CheckLevelWin() {
  if (NodeList.size() > 27) return;
  for (const NumNode* cell : NodeList) {
    if (cell->IsActive) return;
  }
  BoardSeams::Get().Level().LevelSuccess();
}

void Map_Endless::CheckLevelLose() {}

void Map_Endless::LevelStart() {
  MapBase::LevelStart();
  BoardSeams::Get().Select().EnableHandler(this, scroll);
  MessageCenter::SendMessage(MessageID::MAP_IS_FULL, IsFull());
  InitUI();
}

void Map_Endless::CleanMap() {
  MapBase::CleanMap();
  TipPointer().HidePointer();
  RefreshUIGrid();
}

void Map_Endless::ClearTip() {
  MapBase::ClearTip();
  TipPointer().HidePointer();
}

// ---- grid --------------------------------------------------------------------

void Map_Endless::BeginReplay() {
  MapBase::BeginReplay();
  _replayGrid = _itemGrid;
  _itemGrid = &_nullGrid;
}

void Map_Endless::EndReplay() {
  MapBase::EndReplay();
  _itemGrid = _replayGrid != nullptr ? _replayGrid : &_nullGrid;
  _replayGrid = nullptr;
  RefreshUIGrid();
}

void Map_Endless::InitUI() {
  _itemGrid = imgParent != nullptr ? imgParent : &_nullGrid;
  const float height = scroll != nullptr ? scroll->ViewportHeight() : 0.f;
  _itemGrid->SetViewCount(static_cast<int>(std::ceil(height / Const::CellHeight)) + 4);
  _itemGrid->SetBindAction([this](ICellView* view, int index) { UpdateItem(view, index); });
  _itemGrid->SetCollectAction([this](ICellView* view, int index) { CollectItem(view, index); });
  RefreshUIGrid();
}

void Map_Endless::RefreshUIGrid() {
  _itemGrid->Init(static_cast<int>(NodeList.size()));
}

void Map_Endless::RefreshGridAfterRemove(int startIndex, int removedCount, bool delayRefreshUI) {
  if (!delayRefreshUI) {
    RefreshUIGrid();
    return;
  }
  DelayCall([this, startIndex, removedCount] {
    ItemGrid().DeleteLineSmoothly(startIndex, removedCount, Const::AnimTime::DelLineDuration,
                                  Const::AnimTime::DelLineDelay);
  });
}

void Map_Endless::UpdateItem(ICellView* view, int index) {
  if (view == nullptr || index < 0 || index >= static_cast<int>(NodeList.size())) return;
  view->InitItem(NodeList[index]);
}

void Map_Endless::CollectItem(ICellView* view, int) {
  if (view != nullptr) view->Uninit();
}

void Map_Endless::LocateTip() {
  TipPointer().HidePointer();
  if (TipList.empty()) return;
  const int first = TipList.front()->Index.Position();
  if (TipList.size() < 2) {
    _itemGrid->SetIndexInSightSmoothly(first, kLocateTipDuration);
    return;
  }
  const int second = TipList[1]->Index.Position();
  if (_itemGrid->SetPairInSightSmoothly(first, second, kLocateTipDuration)) return;
  // Too far apart to show together: the first is in view, the pointer shows the way.
  TipPointer().PointToPartner(second, second > first ? PartnerSide::Below : PartnerSide::Above);
}

NumNode* Map_Endless::GetDefaultBoomCenter() {
  const int n = static_cast<int>(NodeList.size());
  if (n == 0) return nullptr;
  int m = n;
  _itemGrid->BuiltPositions(_builtScratch);
  for (int d : _builtScratch) {
    if (d % kPerLine == 4 && d < m) m = d;
  }
  int c = m + 4 * kPerLine;
  while (c > n - 1) c -= kPerLine;
  if (c < 0) c = n - 1;
  return NodeList[c];
}

}  // namespace tenfold
