#pragma once
// The board of the classic, easy and dynamic modes: one long list of cells, nine
// to a row, in reading order. A cleared cell stays in place (inactive) until its
// whole row is cleared; then the row is removed by an automatic command and the
// rows below move up. Storage invariants kept by every edit: the cell at list
// position p has Index (p / 9, p % 9); there are no holes; only the last row may
// be short; no row is all inactive.
//
// Neighbours of a cell: the first active cell forward and backward in reading
// order (wrapping over the whole list) and down and up its column (no wrap),
// looking through cleared cells. They are cached per coordinate until the next
// change.
#include <optional>
#include <utility>

#include "board/MapBase.h"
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

  void Update() override;
  using MapBase::Init;
  void Init(const std::vector<int>& initParams, bool resetCurRecord) override;
  // Marks the first pair and scrolls it into sight.
  bool ShowTip() override;
  void Boom(NumNode* center) override;
  void SpawnNewNodes() override;
  bool Judge(NumNode* first, NumNode* second) override;
  void Merge(NumNode* first, NumNode* second) override;
  void PreWarmNode(NodeIndex index) override;
  const NodeList_t& GetNeighbors(NodeIndex index) override;
  void OnMapChange() override;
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

  virtual NodeList_t* RemoveNodeRange(int count);
  // Takes [startIndex, startIndex + count) out (count clamped to the list); the
  // returned pooled list belongs to the caller.
  virtual NodeList_t* RemoveNodeRange(int startIndex, int count, bool delayRefreshUI);
  virtual void InsertNodeRange(int startIndex, const NodeList_t& cells);
  virtual void AddNodeRange(const NodeList_t& cells);
  virtual void SetNodeActive(NodeIndex index, bool active);
  virtual void DelLine(NodeIndex index);

  bool SetNodeActiveReturnEmpty(NodeIndex index, bool active);
  bool IsCanMerge();
  bool IsLineEmpty(NodeIndex index) const;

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
  // The first pair, in the order of the tip search (cells in list order, each
  // cell's neighbours forward, backward, down, up), whose digits satisfy pred.
  using PairRule = bool (*)(Map_Endless& board, int a, int b);
  static bool MatchRule(Map_Endless& board, int a, int b) { return board.JudgeNumber(a, b); }
  std::optional<std::pair<NumNode*, NumNode*>> FindFirstPair(PairRule pred);
  // Marks both cells as the tip pair.
  void MarkTip(NumNode* a, NumNode* b);
  // Neighbours of position p, computed without the cache: out[0..count).
  int WalkNeighbors(int p, NumNode* out[4]) const;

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

  IEndlessGrid* _itemGrid = &_nullGrid;
  int _continuousSpawnCount = 0;
  bool _isContinuousSpawnTwice = false;

 private:
  void ReIndexFrom(int startIndex);

  NullEndlessGrid _nullGrid;
  IEndlessGrid* _replayGrid = nullptr;
  mutable NullTipPointer _nullPointer;
  std::vector<int> _builtScratch;
};

}  // namespace tenfold
