#pragma once
// The survival board: a fixed grid of 12 rows by 9 columns in which cells stand in
// columns and fall. Row 0 is the bottom row. A cleared cell is removed and every cell
// above it in its column drops one row, so a column never has a gap. Adding numbers
// copies the bottom cells into the lowest free places; asking for numbers while more
// than half of the 108 places are filled loses the game.
//
// Its rules are a SurvivalState's (board/rules): neighbours, pairs, the bomb's
// block, adding numbers and the falls are decided there, and the cells follow
// what each change's record says, so that their views and the selection keep
// hold of the same cells. Every cell of NodeList (kept in place order) stands
// at its Index in the place map and shows the state's digit there.
#include <array>
#include <span>
#include <vector>

#include "board/MapBase.h"
#include "board/rules/SurvivalState.h"
#include "board/seams/ISurvivalGrid.h"

namespace tenfold {

class Map_Survival : public MapBase {
 public:
  static constexpr int MAX_NODE_COUNT = SurvivalState::kPlaces;
  static constexpr int MAX_ROW = SurvivalState::kRows;
  static constexpr int MAX_COLUMN = SurvivalState::kColumns;
  // More cells than this and adding numbers loses the game.
  static constexpr int FULL_NODE_COUNT = SurvivalState::kFullCount;
  // Draws made by a revive (repeats remove nothing more).
  static constexpr int REVIVE_DRAWS = 30;

  Map_Survival();
  ~Map_Survival() override;

  // Bound by the presentation; a headless board has none.
  ISurvivalGrid* SurvivalGrid = nullptr;

  const SurvivalState& State() const { return _state; }

  using MapBase::Init;
  // Builds the board from one value per linear position (0 = empty place).
  void Init(const std::vector<int>& initParams, bool resetCurRecord) override;
  float SetMapScale() override;
  void InitMapSaver() override;
  void LevelStart() override;
  void LevelRevive() override;
  bool ShowTip() override;
  NumNode* GetDefaultBoomCenter() override;
  void Boom(NumNode* center) override;
  void SpawnNewNodes() override;
  bool Judge(NumNode* first, NumNode* second) override;
  void Merge(NumNode* first, NumNode* second) override;
  void PreWarmNode(NodeIndex index) override;
  const NodeList_t& GetNeighbors(NodeIndex index) override;
  bool IsFull() override { return _state.IsFull(); }
  void CheckLevelWin() override;
  void CheckLevelLose() override {}
  void CleanMap() override;
  // The views are left alone while stored steps are replayed, then show the end.
  void BeginReplay() override;
  void EndReplay() override;
  NumNode* CellAt(int position) const override;
  bool SwapCells(NumNode* first, NumNode* second) override;
  ICellView* ViewOf(const NumNode* cell) const override { return Grid().ViewOf(cell); }
  void RefreshViews() override { Grid().RefreshViews(); }
  void CellViews(std::vector<ICellView*>& out) const override { Grid().CellViews(out); }
  std::string BoardText() const override { return _state.Text(); }
  void SnapshotInto(std::vector<int8_t>& values) const override;
  void CopyStateInto(RuleState& state) const override { CopyRuleState(_state, state); }

  // ---- the edits the commands make -------------------------------------------
  // Each changes the state and then the cells; `taken` receives the cells the
  // change took off the board (the command keeps them until its undo puts
  // them back, or gives them to the pool when it is let go).
  SurvivalChange DoPair(int first, int second, NodeList_t& taken);
  SurvivalChange DoBomb(int centre, NodeList_t& taken);
  // These digits for the new cells (exactly State().AddCount() of them).
  SurvivalChange DoAdd(std::span<const int8_t> digits);
  void UndoChange(const SurvivalChange& change, NodeList_t& taken);

  // The cell standing at a place, or nullptr (also for places off the board).
  NumNode* NodeAt(NodeIndex index) const;
  NumNode* NodeAt(int x, int y) const { return NodeAt(NodeIndex{x, y}); }
  int NodeDicCount() const { return static_cast<int>(NodeList.size()); }
  bool IsOnBoard(const NumNode* cell) const { return cell != nullptr && NodeAt(cell->Index) == cell; }
  static bool IsOnGrid(NodeIndex index) {
    return index.x >= 0 && index.x < MAX_ROW && index.y >= 0 && index.y < MAX_COLUMN;
  }
  // A survival cell's tint: entry number - 1 of the survival colour table.
  static void SetColorByNumber(NumNode* cell);

 private:
  ISurvivalGrid& Grid() const { return SurvivalGrid != nullptr ? *SurvivalGrid : _nullGrid; }
  // The cells move to the places `placeOf` gives them (-1: off the board,
  // into `taken`); the place map and the list follow.
  template <typename PlaceOf>
  void MoveCells(PlaceOf placeOf, NodeList_t* taken);
  // The cells of the columns a pair or a bomb emptied places in fall as its
  // record says (back: return where they stood before it, the places of the
  // cells it took left empty). Only the place map follows: then SortList.
  void FollowFall(const SurvivalChange& change, bool back);
  void TakeOffAndFall(const SurvivalChange& change, NodeList_t& taken);
  void PlaceCell(NumNode* cell, int place);
  void SortList();
  void InitUI();
  void CleanUI();

  SurvivalState _state;
  // Indexed by place x * 9 + y: exactly the cells on the board.
  std::array<NumNode*, MAX_NODE_COUNT> _nodeDic{};
  NodeList_t _noNeighbors;
  mutable NullSurvivalGrid _nullGrid;
  ISurvivalGrid* _replayGrid = nullptr;
};

}  // namespace tenfold
