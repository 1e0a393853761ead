#pragma once
// The board of the classic, easy and dynamic modes (and the daily deal's and
// the tutorial's): one long list of cells, nine to a row, in reading order.
// Its rules are an EndlessState's (board/rules): it answers every question of
// neighbours, pairs, fullness and the win from its state, and every change is
// made there first; the cells (NodeList) then follow what the change's record
// says, so that the views and the selection keep hold of the same cells. The
// cell at list position p has Index (p / 9, p % 9) and shows the state's digit
// at p.
//
// A move is a command (board/cmd) that calls one of the Do* edits below and
// keeps the record for its undo; a row a move empties goes with the move, in
// the same record, and comes back with its undo.
#include <optional>
#include <span>
#include <utility>

#include "board/MapBase.h"
#include "board/rules/EndlessState.h"
#include "board/seams/IEndlessGrid.h"
#include "board/seams/ITipPointer.h"

namespace tenfold {

class IBoardScroll;

class Map_Endless : public MapBase {
 public:
  Map_Endless() = default;

  // Bound by the presentation: the container of the cell views (its grid),
  // the scroll view of the rows and the pointer towards a far tip partner.
  // Any may stay null for a headless board.
  IEndlessGrid* imgParent = nullptr;
  IBoardScroll* scroll = nullptr;
  ITipPointer* tipPointer = nullptr;

  // The rules this board plays by (classic unless a mode says otherwise).
  virtual EndlessRules Rules() const { return EndlessRules::Classic(); }
  const EndlessState& State() const { return _state; }

  void Update() override;
  using MapBase::Init;
  void Init(const std::vector<int>& initParams, bool resetCurRecord) override;
  // Marks the first pair and scrolls it into sight.
  bool ShowTip() override;
  bool ShowTipAt(int first, int second) override;
  void Boom(NumNode* center) override;
  void SpawnNewNodes() override;
  bool Judge(NumNode* first, NumNode* second) override;
  void Merge(NumNode* first, NumNode* second) override;
  void PreWarmNode(NodeIndex index) override;
  const NodeList_t& GetNeighbors(NodeIndex index) override;
  void OnMapChange() override;
  bool IsFull() override { return _state.IsFull(); }
  void CheckLevelWin() override;
  void CheckLevelLose() override;
  // Binds the cell grid, which then follows every change of rows.
  void LevelStart() override;
  void CleanMap() override;
  // The marks go, and with them the pointer towards the partner.
  void ClearTip() override;
  // The grid is left alone while stored steps are replayed, then shows the end.
  void BeginReplay() override;
  void EndReplay() override;
  // The middle cell of the fifth row below the top of what the grid has built.
  NumNode* GetDefaultBoomCenter() override;
  bool SwapCells(NumNode* first, NumNode* second) override;
  ICellView* ViewOf(const NumNode* cell) const override { return _itemGrid->ViewOf(cell); }
  void RefreshViews() override { _itemGrid->RefreshViews(); }
  void CellViews(std::vector<ICellView*>& out) const override { _itemGrid->CellViews(out); }
  std::string BoardText() const override { return _state.Text(); }
  void SnapshotInto(std::vector<int8_t>& values) const override {
    values.assign(_state.Cells().begin(), _state.Cells().end());
  }
  void CopyStateInto(RuleState& state) const override { CopyRuleState(_state, state); }

  // ---- the edits the commands make -------------------------------------------
  // Each changes the state and then the cells; `taken` receives the cells of
  // the rows the change removed (the command keeps them until its undo gives
  // them back, or gives them to the pool when it is let go).
  EndlessChange DoPair(int first, int second, NodeList_t& taken);
  EndlessChange DoBomb(int centre, NodeList_t& taken);
  // Copies of the live digits, or these digits instead (one per live cell).
  EndlessChange DoAdd(std::span<const int8_t> digits);
  void UndoChange(const EndlessChange& change, NodeList_t& taken);
  // Rows a move removed, after its cells have followed (the dynamic board
  // counts them).
  virtual void OnRowsRemoved(int rows) { (void)rows; }

  bool IsCanMerge() const { return _state.HasPair(); }
  bool IsLineEmpty(NodeIndex index) const { return _state.IsRowEmpty(index.x); }

  int ContinuousSpawnCount() const { return _continuousSpawnCount; }
  bool IsContinuousSpawnTwice() const { return _isContinuousSpawnTwice; }

  // The grid's bind and collect actions.
  void UpdateItem(ICellView* view, int index);
  void CollectItem(ICellView* view, int index);
  IEndlessGrid& ItemGrid() const { return *_itemGrid; }

 protected:
  // Steps shared by every endless board's add numbers: the twice-in-a-row
  // count, the row limit, and the command.
  void SpawnNewNodesCommon();
  // Marks both cells as the tip pair.
  void MarkTip(NumNode* a, NumNode* b);
  // The cells of the state's first pair of this kind (the tip's order).
  std::optional<std::pair<NumNode*, NumNode*>> FirstPair(PairKind kind) const;
  // The position of a cell of this board, or -1 for one that is not on it.
  int PositionOf(const NumNode* cell) const;

  // The cells of [startIndex, startIndex + count) leave the list (moved into
  // `out`), or cells come in at startIndex; the later cells take their new
  // coordinates and the grid follows (a removal by a move waits for the
  // rows' closing animation).
  void RemoveCells(int startIndex, int count, NodeList_t& out, bool delayRefreshUI);
  void InsertCells(int startIndex, std::span<NumNode* const> cells);
  // `moved` cells came (arrived) or went at startIndex: the modes give the
  // cells whose rows moved their worth and tint.
  virtual void OnCellsMoved(int startIndex, int moved, bool arrived) {
    (void)startIndex;
    (void)moved;
    (void)arrived;
  }

  // The cell grid every endless board shows (classic, easy, dynamic).
  void InitUI();
  void RefreshUIGrid();
  // Both cells of the pair when their rows fit the view together, else the
  // first, with the pointer showing the way to the partner.
  void LocateTip() override;
  ITipPointer& TipPointer() const { return tipPointer != nullptr ? *tipPointer : _nullPointer; }
  // The grid's part of removing `removedCount` cells from `startIndex`: at once,
  // or after the rows' removal animation when the removal asked for a delay.
  void RefreshGridAfterRemove(int startIndex, int removedCount, bool delayRefreshUI);
  // The board becomes `values` (as the state reads them), with new cells.
  void RebuildCells(const std::vector<int>& values);

  EndlessState _state;
  IEndlessGrid* _itemGrid = &_nullGrid;
  int _continuousSpawnCount = 0;
  bool _isContinuousSpawnTwice = false;

 private:
  void ReIndexFrom(int startIndex);
  // The cells follow a change the state has made (or taken back).
  void FollowChange(const EndlessChange& change, NodeList_t& taken);
  void FollowUndo(const EndlessChange& change, NodeList_t& taken);

  NullEndlessGrid _nullGrid;
  IEndlessGrid* _replayGrid = nullptr;
  mutable NullTipPointer _nullPointer;
  std::vector<int> _builtScratch;
};

}  // namespace tenfold
