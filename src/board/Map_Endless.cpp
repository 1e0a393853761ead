/*
 * Keeps the cell objects, the rule state and the grid of an endless board in step. Merge, Boom and
 * SpawnNewNodes check the request and hand it to Moves(); the Do* edits change _state, call
 * OnMapChange and then move the cells by the positions in the change record. Those positions tie
 * the parts together, so NodeList and _state must agree on order and length whenever an edit
 * begins. Update posts the fullness after a flushed save and runs the delayed calls. During a
 * replay the grid is swapped for a null one, and the result is shown at the end.
 */
#include "board/Map_Endless.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "board/BoardTimings.h"
#include "board/records/MapSaver.h"
#include "board/rules/BoardGeometry.h"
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
constexpr int kTipTextNoPair = 4100;
}  // namespace

void Map_Endless::Update() {
  if (FlushSave()) MessageCenter::SendMessage(MessageID::MAP_IS_FULL, IsFull());
  RunDelayCallbacks();
}

void Map_Endless::Init(const std::vector<int>& initParams, bool resetCurRecord) {
  // Normally CleanMap has given the previous game's cells back already; an
  // undo stack that names them goes first.
  BoardSeams::Get().Moves().ForgetBoard(this);
  // The base version is called by name: this class's own CleanMap would also refresh the grid for
  // an empty board that is about to be filled.
  MapBase::CleanMap();
  TipPointer().HidePointer();
  _saveSuspended = false;
  // An add at the end of the previous game must not make the first add of
  // this one count as the second in a row.
  _continuousSpawnCount = 0;
  _isContinuousSpawnTwice = false;
  _state = EndlessState(initParams, Rules());
  RebuildCells(initParams);
  // Comes after the state is built, because BoardText reads it.
  if (resetCurRecord) GetMapSaver().ResetCurrentRecords(BoardText());
}

void Map_Endless::RebuildCells(const std::vector<int>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int v = values[i];
    NumNode* cell = ObjectPool::Spawn<NumNode>();
    // The sign carries the cell's condition: 7 is an active 7, and -7 a cleared cell that still
    // shows 7. The index counts from 0, so NodeList must be empty on entry.
    cell->Init(NodeIndex::SwitchIndex(static_cast<int>(i)), std::abs(v), v > 0);
    NodeList.push_back(cell);
  }
  OnCellsMoved(0, static_cast<int>(NodeList.size()), true);
}

int Map_Endless::PositionOf(const NumNode* cell) const {
  if (cell == nullptr) return -1;
  const int p = cell->Index.Position();
  // A cell that left the board keeps its old Index, so the position counts only if this very cell
  // stands there.
  return CellAt(p) == cell ? p : -1;
}

// ---- the cells follow the state --------------------------------------------------

void Map_Endless::OnMapChange() {
  MapBase::OnMapChange();
  --_continuousSpawnCount;
}

void Map_Endless::ReIndexFrom(int startIndex) {
  const int n = static_cast<int>(NodeList.size());
  for (int p = std::max(startIndex, 0); p < n; ++p) NodeList[p]->SetIndex(NodeIndex::SwitchIndex(p));
}

void Map_Endless::RemoveCells(int startIndex, int count, NodeList_t& out, bool delayRefreshUI) {
  const int n = static_cast<int>(NodeList.size());
  if (startIndex < 0 || startIndex >= n || count <= 0) return;
  // The last row may be short: with 20 cells, removing 9 from position 18 takes 2.
  count = std::min(count, n - startIndex);
  out.insert(out.end(), NodeList.begin() + startIndex, NodeList.begin() + startIndex + count);
  NodeList.erase(NodeList.begin() + startIndex, NodeList.begin() + startIndex + count);
  // The new coordinates are set before OnCellsMoved, so an override finds the later cells at their
  // final places.
  ReIndexFrom(startIndex);
  OnCellsMoved(startIndex, count, false);
  RefreshGridAfterRemove(startIndex, count, delayRefreshUI);
}

// The span must not view NodeList itself, since the insert may move its storage. A start equal to
// the size appends.
void Map_Endless::InsertCells(int startIndex, std::span<NumNode* const> cells) {
  startIndex = std::clamp(startIndex, 0, static_cast<int>(NodeList.size()));
  NodeList.insert(NodeList.begin() + startIndex, cells.begin(), cells.end());
  ReIndexFrom(startIndex);
  OnCellsMoved(startIndex, static_cast<int>(cells.size()), true);
  RefreshUIGrid();
}

void Map_Endless::FollowChange(const EndlessChange& change, NodeList_t& taken) {
  // First the cells as they stood before the change, then the rows in the
  // order they went.
  for (int16_t p : change.Cleared()) NodeList[static_cast<std::size_t>(p)]->SetActive(false);
  if (change.kind == EndlessChange::Kind::Sum)
    NodeList[static_cast<std::size_t>(change.second)]->SetNumber(change.firstDigit + change.secondDigit);
  // Each start refers to the list as the earlier removals left it, so the rows cannot be taken in
  // another order.
  for (const EndlessRowRemoval& row : change.Rows()) RemoveCells(row.start, row.count, taken, true);
}

void Map_Endless::FollowUndo(const EndlessChange& change, NodeList_t& taken) {
  // The rows come back newest first; then the cells are where they stood.
  const auto rows = change.Rows();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    // `taken` works as a stack whose top holds the newest row. With two rows of 9 it has 18 cells:
    // the first pass inserts 9 to 17 and cuts it to 9, the second inserts 0 to 8. It must hold at
    // least the cells of the recorded rows, or the subtraction wraps.
    const std::size_t from = taken.size() - static_cast<std::size_t>(it->count);
    InsertCells(it->start,
                std::span<NumNode* const>(taken.data() + from, static_cast<std::size_t>(it->count)));
    taken.resize(from);
  }
  for (int16_t p : change.Cleared()) NodeList[static_cast<std::size_t>(p)]->SetActive(true);
  // Just the second cell needs its digit back; the first was deactivated and kept its number.
  // After 3 joined 4, the 7 becomes 4 again.
  if (change.kind == EndlessChange::Kind::Sum)
    NodeList[static_cast<std::size_t>(change.second)]->SetNumber(change.secondDigit);
}

EndlessChange Map_Endless::DoPair(int first, int second, NodeList_t& taken) {
  EndlessChange change = _state.Pair(first, second);
  // A move the state refuses leaves the cells and `taken` untouched, and the caller sees it in the
  // returned record.
  if (!change.Changed()) return change;
  OnMapChange();
  FollowChange(change, taken);
  return change;
}

EndlessChange Map_Endless::DoBomb(int centre, NodeList_t& taken) {
  EndlessChange change = _state.Bomb(centre);
  if (!change.Changed()) return change;
  OnMapChange();
  FollowChange(change, taken);
  return change;
}

EndlessChange Map_Endless::DoAdd(std::span<const int8_t> digits) {
  // Read before the state grows: with 27 cells and 12 copies, the new cells take positions 27 to
  // 38.
  const int from = _state.CellCount();
  EndlessChange change = digits.empty() ? _state.Add() : _state.Add(digits);
  if (!change.Changed()) return change;
  OnMapChange();
  NodeList_t* cells = SpawnList();
  for (int p = from; p < _state.CellCount(); ++p)
    cells->push_back(ObjectPool::Spawn<NumNode>()->Init(NodeIndex::SwitchIndex(p), _state.Digit(p), true));
  InsertCells(from, *cells);
  // Gives back just the temporary list; its cells now stand in NodeList.
  RecycleList(cells);
  return change;
}

void Map_Endless::UndoChange(const EndlessChange& change, NodeList_t& taken) {
  if (!change.Changed()) return;
  // The state goes back first, so the swap branch can read the restored digits from it.
  _state.Undo(change);
  OnMapChange();
  switch (change.kind) {
    case EndlessChange::Kind::Add: {
      NodeList_t* added = SpawnList();
      // Added cells are the last ones in the list. The removal is not delayed, so the grid is
      // refreshed before these cells return to the pool.
      RemoveCells(static_cast<int>(NodeList.size()) - change.added, change.added, *added, false);
      for (NumNode* cell : *added) ObjectPool::Recycle<NumNode>(cell);
      RecycleList(added);
      return;
    }
    case EndlessChange::Kind::Swap:
      for (int p : {change.first, change.second})
        NodeList[static_cast<std::size_t>(p)]->SetNumber(_state.Digit(p));
      return;
    default:
      FollowUndo(change, taken);
      return;
  }
}

bool Map_Endless::SwapCells(NumNode* first, NumNode* second) {
  const int a = PositionOf(first), b = PositionOf(second);
  if (a < 0 || b < 0) {
    MDebug::LogError("ChangeNodeNumber 修改失败，没有该节点");
    return false;
  }
  if (!_state.Swap(a, b).Changed()) return false;
  OnMapChange();
  // The cells keep their places and exchange digits, so no index changes.
  first->SetNumber(_state.Digit(a));
  second->SetNumber(_state.Digit(b));
  return true;
}

// ---- neighbours, pairs and the tip ---------------------------------------------

const NodeList_t& Map_Endless::GetNeighbors(NodeIndex index) {
  if (auto it = _neighborRecord.find(index); it != _neighborRecord.end()) return *it->second;
  NodeList_t* list = SpawnList();
  const int p = index.Position();
  if (p < 0) {
    MDebug::LogError("GetNeighbors listIndex < 0");
  } else if (p >= _state.CellCount()) {
    MDebug::LogError("GetNeighbors listIndex >= NodeList.Count");
  } else {
    int near[4];
    const int count = _state.Neighbours(p, near);
    for (int i = 0; i < count; ++i) list->push_back(NodeList[static_cast<std::size_t>(near[i])]);
  }
  // An index off the board is recorded too, with an empty list, so asking again while the record
  // stands logs no second error.
  _neighborRecord.emplace(index, list);
  return *list;
}

void Map_Endless::PreWarmNode(NodeIndex index) {
  GetNeighbors(index);
}

bool Map_Endless::Judge(NumNode* first, NumNode* second) {
  const int a = PositionOf(first), b = PositionOf(second);
  return a >= 0 && b >= 0 && _state.IsPair(a, b);
}

void Map_Endless::Merge(NumNode* first, NumNode* second) {
  const int a = PositionOf(first), b = PositionOf(second);
  // Tested again here, so no command is issued for a stale selection or a null cell.
  if (a < 0 || b < 0 || !_state.IsPair(a, b)) {
    MDebug::LogError("Map_Endless.Merge: the cells make no pair on the board");
    return;
  }
  BoardSeams::Get().Moves().EndlessPair(*this, first, second);
}

std::optional<std::pair<NumNode*, NumNode*>> Map_Endless::FirstPair(PairKind kind) const {
  const auto pair = _state.FirstPair(kind);
  if (!pair) return std::nullopt;
  return std::make_pair(NodeList[static_cast<std::size_t>(pair->first)],
                        NodeList[static_cast<std::size_t>(pair->second)]);
}

// Has to run before LocateTip, which reads TipList and scrolls to `a` when the two cells do not
// fit in view together.
void Map_Endless::MarkTip(NumNode* a, NumNode* b) {
  a->SetTip(true);
  b->SetTip(true);
  TipList.clear();
  TipList.push_back(a);
  TipList.push_back(b);
  RefreshViews();
}

bool Map_Endless::ShowTip() {
  GetMapSaver().UseTip();
  auto pair = FirstPair(PairKind::Clearing);
  if (!pair) {
    BoardSeams::Get().Hint().ShowHintById(kTipTextNoPair);
    return false;
  }
  MarkTip(pair->first, pair->second);
  LocateTip();
  return true;
}

bool Map_Endless::ShowTipAt(int first, int second) {
  // Refused positions return before UseTip, unlike ShowTip, which calls it even when it finds no
  // pair.
  if (!_state.Has(first) || !_state.Has(second) || !_state.IsPair(first, second)) return false;
  GetMapSaver().UseTip();
  MarkTip(NodeList[static_cast<std::size_t>(first)], NodeList[static_cast<std::size_t>(second)]);
  LocateTip();
  return true;
}

// ---- props -------------------------------------------------------------------

void Map_Endless::Boom(NumNode* center) {
  const int centre = PositionOf(center);
  if (centre < 0) {
    MDebug::LogError("Boom center == null");
    return;
  }
  GetMapSaver().UseBomb();
  BoardSeams::Get().Moves().EndlessBomb(*this, center);
}

void Map_Endless::SpawnNewNodes() {
  SpawnNewNodesCommon();
}

void Map_Endless::SpawnNewNodesCommon() {
  _isContinuousSpawnTwice = false;
  // An add sets the count to 2 and its own OnMapChange lowers it to 1, so an add right after it is
  // the second in a row. A move or an undo in between lowers it to 0, and the next add counts as a
  // first one. On a list of fewer than 10 cells an add counts as a first one too.
  if (_continuousSpawnCount <= 0 || NodeList.size() < 10) {
    _continuousSpawnCount = 2;
  } else {
    _isContinuousSpawnTwice = true;
    _continuousSpawnCount = 0;
  }
  if (IsFull()) return;
  BoardSeams::Get().Moves().EndlessAdd(*this);
}

// ---- level -------------------------------------------------------------------

void Map_Endless::CheckLevelWin() {
  if (_state.IsWon()) BoardSeams::Get().Level().LevelSuccess();
}

// This class declares no loss; a full board is reported through MAP_IS_FULL instead.
void Map_Endless::CheckLevelLose() {}

void Map_Endless::LevelStart() {
  MapBase::LevelStart();
  BoardSeams::Get().Select().EnableHandler(this, scroll);
  MessageCenter::SendMessage(MessageID::MAP_IS_FULL, IsFull());
  InitUI();
}

void Map_Endless::CleanMap() {
  MapBase::CleanMap();
  // The state is emptied with the list, otherwise it would go on answering for cells that are
  // gone.
  _state = EndlessState({}, Rules());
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
  // Refreshes made by the replayed steps now reach the null grid, while the real one waits in
  // _replayGrid.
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
  // A viewport 9.5 cell heights tall gives 10 + 4 = 14; without a scroll view the count is 4. The
  // count and both actions are set before RefreshUIGrid starts the grid.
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
  // The list is already shorter at this point, while the grid closes the gap later. ItemGrid() is
  // looked up when the call runs, so it uses the grid bound at that moment.
  DelayCall([this, startIndex, removedCount] {
    ItemGrid().DeleteLineSmoothly(startIndex, removedCount, Const::AnimTime::DelLineDuration,
                                  Const::AnimTime::DelLineDelay);
  });
}

void Map_Endless::UpdateItem(ICellView* view, int index) {
  // The grid can be behind the list while a removal is still waiting, so an index past the end is
  // ignored.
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
  // Positions follow reading order, so for a first cell at 5 a partner at 95 lies below.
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
    // Remainder 4 is the middle column of nine, so m becomes the topmost built middle cell, or
    // stays n when there is none.
    if (d % kPerLine == 4 && d < m) m = d;
  }
  // Four rows further down, then back up by whole rows until on the board: with m = 22 and 50
  // cells, 58 becomes 49. On a list too short for that, such as 5 cells, c drops below 0 and the
  // last cell is taken. The chosen cell may be a cleared one.
  int c = m + 4 * kPerLine;
  while (c > n - 1) c -= kPerLine;
  if (c < 0) c = n - 1;
  return NodeList[c];
}

}  // namespace tenfold
