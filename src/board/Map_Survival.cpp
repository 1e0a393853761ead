/*
 * Keeps a set of number cells in step with a SurvivalState, which decides what each edit does.
 * Merge, Boom and SpawnNewNodes check the request and hand it to the move stack; the edits
 * themselves are DoPair, DoBomb, DoAdd and UndoChange. Each of these changes the state first, and
 * only if something changed moves the cell pointers in _nodeDic and rebuilds NodeList from it.
 * Views are reached through Grid(), which falls back to a null grid when none is bound or while a
 * replay runs.
 */
#include "board/Map_Survival.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "board/BoardColors.h"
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

Map_Survival::Map_Survival() = default;
Map_Survival::~Map_Survival() = default;

void Map_Survival::InitMapSaver() {
  _mapSaver = std::make_unique<MapSaver>(EGameMode::Survival);
}

float Map_Survival::SetMapScale() {
  return Grid().Scale();
}

// Digit 1 takes entry 0. A number of 0 or one past the end of the table leaves the cell's present
// colour alone.
void Map_Survival::SetColorByNumber(NumNode* cell) {
  const auto& colours = Const::Color_Survival();
  const int entry = cell->Number - 1;
  if (entry >= 0 && entry < static_cast<int>(colours.size())) cell->SetColor(colours[entry]);
}

// ---- building --------------------------------------------------------------

void Map_Survival::Init(const std::vector<int>& initParams, bool resetCurRecord) {
  // Normally CleanMap has given the previous game's cells back already; an
  // undo stack that names them goes first.
  BoardSeams::Get().Moves().ForgetBoard(this);
  // Must come before the new state is built, because CleanMap also puts an empty state in its
  // place.
  CleanMap();
  _saveSuspended = false;
  SurvivalLoad load;
  _state = SurvivalState(initParams, &load);
  if (load.dropped > 0) {
    MDebug::LogError("Map_Survival.Init: " + std::to_string(load.dropped) +
                     " values lie beyond the 12 x 9 grid; ignored");
  }
  // The game never writes a column with a gap; a board text that has one has
  // its cells let fall into place.
  if (load.fell)
    MDebug::LogError("Map_Survival.Init: the saved board had gaps in its columns; cells fell into place");
  // Cells are made from the loaded state and not from initParams, so a value that fell while
  // loading gets its cell at the place where it came to rest.
  for (int p = 0; p < MAX_NODE_COUNT; ++p) {
    if (!_state.Has(p)) continue;
    NumNode* cell = ObjectPool::Spawn<NumNode>();
    cell->Init(NodeIndex::SwitchIndex(p), _state.Digit(p), true);
    SetColorByNumber(cell);
    PlaceCell(cell, p);
  }
  SortList();
  // BoardText reads the state, so the records start from the settled board, not from the text that
  // was passed in.
  if (resetCurRecord) GetMapSaver().ResetCurrentRecords(BoardText());
  InitUI();
}

// Walks NodeList, so SortList must have run since the last change to the place map.
void Map_Survival::InitUI() {
  for (NumNode* cell : NodeList) Grid().SpawnItem(cell, true);
}

void Map_Survival::CleanUI() {
  Grid().RecycleAllItem();
}

// The views go first, while the cells they show are still held. Afterwards CellAt gives nullptr
// for every place until Init fills the map again.
void Map_Survival::CleanMap() {
  CleanUI();
  MapBase::CleanMap();
  _nodeDic.fill(nullptr);
  _state = SurvivalState();
}

// The real grid is emptied before its pointer is set aside; in the other order the recycling would
// reach only the null grid and the old views would stay. One field holds the pointer, so each call
// needs its EndReplay before the next.
void Map_Survival::BeginReplay() {
  MapBase::BeginReplay();
  CleanUI();
  _replayGrid = SurvivalGrid;
  SurvivalGrid = nullptr;
}

// The grid pointer returns before InitUI, so the views are spawned on the real grid from the final
// cells.
void Map_Survival::EndReplay() {
  MapBase::EndReplay();
  SurvivalGrid = _replayGrid;
  _replayGrid = nullptr;
  InitUI();
}

NumNode* Map_Survival::CellAt(int position) const {
  if (position < 0 || position >= MAX_NODE_COUNT) return nullptr;
  return _nodeDic[static_cast<std::size_t>(position)];
}

// Row and column are checked apart, since a bad column can still give a valid position: row 1,
// column 9 would be 1 * 9 + 9 = 18, which is row 2, column 0.
NumNode* Map_Survival::NodeAt(NodeIndex index) const {
  return IsOnGrid(index) ? _nodeDic[static_cast<std::size_t>(index.Position())] : nullptr;
}

void Map_Survival::SnapshotInto(std::vector<int8_t>& values) const {
  const auto digits = _state.Digits();
  values.assign(digits.begin(), digits.end());
}

// ---- the cells follow the state --------------------------------------------------

void Map_Survival::PlaceCell(NumNode* cell, int place) {
  // Overwrites whatever the map holds at this place and does not clear the cell's former place.
  // Callers empty the places concerned first, or a cell would be lost or listed twice.
  const NodeIndex index = NodeIndex::SwitchIndex(place);
  if (!(cell->Index == index)) cell->SetIndex(index);
  _nodeDic[static_cast<std::size_t>(place)] = cell;
}

void Map_Survival::SortList() {
  NodeList.assign(_nodeDic.begin(), _nodeDic.end());
  std::erase(NodeList, nullptr);
}

// Works from a copy of the map and empties the original, so a cell moved to a place not yet
// visited cannot overwrite the one standing there. With no `taken` list, cells sent to -1 simply
// leave the map and the list.
template <typename PlaceOf>
void Map_Survival::MoveCells(PlaceOf placeOf, NodeList_t* taken) {
  const std::array<NumNode*, MAX_NODE_COUNT> before = _nodeDic;
  _nodeDic.fill(nullptr);
  for (int p = 0; p < MAX_NODE_COUNT; ++p) {
    NumNode* cell = before[static_cast<std::size_t>(p)];
    if (cell == nullptr) continue;
    const int to = placeOf(p);
    if (to >= 0) {
      PlaceCell(cell, to);
    } else if (taken != nullptr) {
      taken->push_back(cell);
    }
  }
  SortList();
}

// For a column of four cells that loses row 1, the rows after are 0, -1, 1, 2. Forward, the cell
// of row 2 goes to row 1 and that of row 3 to row 2; back, row 2 gets the cell now in row 1.
void Map_Survival::FollowFall(const SurvivalChange& change, bool back) {
  const uint16_t columns = change.Columns();
  for (int y = 0; y < MAX_COLUMN; ++y) {
    if ((columns >> y & 1u) == 0) continue;
    std::array<int8_t, MAX_ROW> rowAfter{};
    change.RowsAfter(y, rowAfter);
    // The whole column is lifted out before any cell is set down. A removed cell stays in `was`
    // and so drops out of the map.
    std::array<NumNode*, MAX_ROW> was{};
    for (int x = 0; x < MAX_ROW; ++x)
      std::swap(was[static_cast<std::size_t>(x)], _nodeDic[static_cast<std::size_t>(x * MAX_COLUMN + y)]);
    for (int x = 0; x < MAX_ROW; ++x) {
      const int after = rowAfter[static_cast<std::size_t>(x)];
      if (after < 0) continue;
      // Forward the cell of row x falls to its row after; back, the cell there returns to x.
      NumNode* cell = was[static_cast<std::size_t>(back ? after : x)];
      if (cell != nullptr) PlaceCell(cell, (back ? x : after) * MAX_COLUMN + y);
    }
  }
}

// The cells a pair or a bomb took off go to `taken` in the order they left
// (the undo puts them back so), and the cells above them fall after.
void Map_Survival::TakeOffAndFall(const SurvivalChange& change, NodeList_t& taken) {
  OnMapChange();
  // The record gives places as they were before the fall, so the cells must be looked up before
  // FollowFall moves others into them.
  for (const SurvivalCell& gone : change.Removed()) taken.push_back(CellAt(gone.place));
  FollowFall(change, false);
  SortList();
}

// A refused pair leaves the cells and `taken` untouched. The returned record is what UndoChange
// needs later, together with the same `taken` list.
SurvivalChange Map_Survival::DoPair(int first, int second, NodeList_t& taken) {
  SurvivalChange change = _state.Pair(first, second);
  if (!change.Changed()) return change;
  TakeOffAndFall(change, taken);
  return change;
}

SurvivalChange Map_Survival::DoBomb(int centre, NodeList_t& taken) {
  SurvivalChange change = _state.Bomb(centre);
  if (!change.Changed()) return change;
  TakeOffAndFall(change, taken);
  return change;
}

SurvivalChange Map_Survival::DoAdd(std::span<const int8_t> digits) {
  SurvivalChange change = _state.Add(digits);
  if (!change.Changed()) return change;
  OnMapChange();
  // Digits are read back from the state, which already holds the new values. Nothing falls here;
  // only the reported places gain a cell.
  for (int place : change.Added()) {
    NumNode* cell = ObjectPool::Spawn<NumNode>();
    cell->Init(NodeIndex::SwitchIndex(place), _state.Digit(place), true);
    SetColorByNumber(cell);
    PlaceCell(cell, place);
  }
  SortList();
  return change;
}

// The state goes back first, because the swap case reads its digits from there. The record must be
// that of the latest change still standing, as its places and rows describe the board right after
// it.
void Map_Survival::UndoChange(const SurvivalChange& change, NodeList_t& taken) {
  if (!change.Changed()) return;
  _state.Undo(change);
  OnMapChange();
  switch (change.kind) {
    case SurvivalChange::Kind::Add:
      for (int place : change.Added()) {
        taken.push_back(CellAt(place));
        _nodeDic[static_cast<std::size_t>(place)] = nullptr;
      }
      SortList();
      return;
    case SurvivalChange::Kind::Swap:
      // A swap moves digits, not cells, so the place map and NodeList stay as they are.
      for (int p : {change.first, change.second}) {
        CellAt(p)->SetNumber(_state.Digit(p));
        SetColorByNumber(CellAt(p));
      }
      return;
    default: {
      // The fallen cells must rise before the removed ones return: after losing row 1, that place
      // holds the cell from row 2, which PlaceCell would overwrite. Entry i of `taken` belongs to
      // entry i of the removed places, the order TakeOffAndFall stored them in.
      FollowFall(change, true);
      const auto removed = change.Removed();
      for (std::size_t i = 0; i < removed.size() && i < taken.size(); ++i)
        PlaceCell(taken[i], removed[i].place);
      taken.clear();
      SortList();
      return;
    }
  }
}

bool Map_Survival::SwapCells(NumNode* first, NumNode* second) {
  if (!IsOnBoard(first) || !IsOnBoard(second)) {
    MDebug::LogError("ChangeNodeNumber 修改失败，没有该节点");
    return false;
  }
  const int a = first->Index.Position(), b = second->Index.Position();
  // False also covers a swap that the state reports as no change; the cells are then left alone.
  if (!_state.Swap(a, b).Changed()) return false;
  OnMapChange();
  // A survival cell's tint is its digit's: the colour goes with the digit.
  for (NumNode* cell : {first, second}) {
    cell->SetNumber(_state.Digit(cell->Index.Position()));
    SetColorByNumber(cell);
  }
  return true;
}

// ---- level flow ------------------------------------------------------------

void Map_Survival::LevelStart() {
  MapBase::LevelStart();
  BoardSeams::Get().Select().EnableHandler(this, nullptr);
}

void Map_Survival::CheckLevelWin() {
  if (_state.Cleared()) BoardSeams::Get().Level().LevelSuccess();
}

// Draws places with repeats, so fewer than REVIVE_DRAWS cells may go. An empty board draws
// nothing.
void Map_Survival::LevelRevive() {
  std::vector<int> drawn;
  if (!NodeList.empty()) {
    Random& random = Context::Current().GlobalRandom();
    const int count = static_cast<int>(NodeList.size());
    for (int i = 0; i < REVIVE_DRAWS; ++i)
      drawn.push_back(NodeList[random.Range(0, count)]->Index.Position());
  }
  const std::vector<int8_t> taken = _state.Remove(drawn);
  if (!taken.empty()) {
    OnMapChange();
    NodeList_t gone;
    MoveCells([&taken](int p) { return PlaceAfterRemoving(taken, p); }, &gone);
    // Not a command: nothing will put these cells back.
    for (NumNode* cell : gone) {
      // The view is found through its cell, so it is recycled before the cell goes back to the
      // pool.
      if (ICellView* view = Grid().ViewOf(cell)) Grid().RecycleItem(view);
      ObjectPool::Recycle<NumNode>(cell);
    }
    // The cells above the ones that went slide down.
    RefreshViews();
  }
  // Stored moves describe the board before the draw, with cells and places that may no longer
  // match.
  BoardSeams::Get().Moves().Clear();
  BoardSeams::Get().Select().EnableHandler(this, nullptr);
  // Played on: the game is worth continuing again.
  ResumeSaving();
}

// ---- neighbours and pairs ----------------------------------------------------

const NodeList_t& Map_Survival::GetNeighbors(NodeIndex index) {
  NumNode* cell = NodeAt(index);
  if (cell == nullptr) {
    MDebug::LogError("error: index not exist!");
    _noNeighbors.clear();
    return _noNeighbors;
  }
  // A list already built for this index is returned as it stands; only the first request asks the
  // state.
  if (auto it = _neighborRecord.find(index); it != _neighborRecord.end()) return *it->second;
  NodeList_t* list = SpawnList();
  int near[4];
  const int count = _state.Neighbours(index.Position(), near);
  for (int i = 0; i < count; ++i) list->push_back(CellAt(near[i]));
  _neighborRecord[index] = list;
  return *list;
}

void Map_Survival::PreWarmNode(NodeIndex index) {
  GetNeighbors(index);
}

// IsOnBoard compares the pointer with the map, so a cell that was taken off is not judged by the
// index it still carries.
bool Map_Survival::Judge(NumNode* first, NumNode* second) {
  if (!IsOnBoard(first) || !IsOnBoard(second)) return false;
  return _state.IsPair(first->Index.Position(), second->Index.Position());
}

void Map_Survival::Merge(NumNode* first, NumNode* second) {
  if (!IsOnBoard(first) || !IsOnBoard(second) ||
      !_state.IsPair(first->Index.Position(), second->Index.Position())) {
    MDebug::LogError("Map_Survival.Merge: the pair is not on the board");
    return;
  }
  BoardSeams::Get().Moves().SurvivalPair(*this, first, second);
}

bool Map_Survival::ShowTip() {
  // Counted before the search, so a request that finds no pair counts too.
  GetMapSaver().UseTip();
  ClearTip();
  const auto pair = _state.FirstPair();
  if (!pair) {
    BoardSeams::Get().Hint().ShowHintById(kTipTextNoPair);
    return false;
  }
  NumNode* a = CellAt(pair->first);
  NumNode* b = CellAt(pair->second);
  a->SetTip(true);
  b->SetTip(true);
  TipList.clear();
  TipList.push_back(a);
  TipList.push_back(b);
  RefreshViews();
  return true;
}

// ---- bomb and add numbers ------------------------------------------------------

NumNode* Map_Survival::GetDefaultBoomCenter() {
  // Gives nullptr when the state's centre is off the grid or has no cell.
  return CellAt(_state.DefaultBombCentre());
}

void Map_Survival::Boom(NumNode* center) {
  if (!IsOnBoard(center)) {
    MDebug::LogError("Map_Survival.Boom: the centre is not on the board");
    return;
  }
  // Counted only after the centre passed the check, so a rejected call uses up no bomb.
  GetMapSaver().UseBomb();
  BoardSeams::Get().Moves().SurvivalBomb(*this, center);
}

void Map_Survival::SpawnNewNodes() {
  if (IsFull()) BoardSeams::Get().Level().LevelFailed();  // lost; the add still goes ahead
  // With nothing to add, no move is made and the undo stack stays as it was.
  if (_state.AddCount() <= 0) return;
  BoardSeams::Get().Moves().SurvivalAdd(*this);
}

}  // namespace tenfold
