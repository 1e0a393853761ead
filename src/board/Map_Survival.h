#pragma once
// The survival board: a fixed grid of 12 rows by 9 columns in which cells stand in
// columns and fall. Row 0 is the bottom row. A cleared cell is removed and every cell
// above it in its column drops one row, so a column never has a gap. Adding numbers
// copies the bottom cells into the lowest free places; asking for numbers while more
// than half of the 108 places are filled loses the game.
//
// Invariants kept by every edit: every cell of NodeList is active and stands in
// _nodeDic under its own index; in every column the occupied rows are 0 .. h - 1;
// no cell lies above row 11.
//
// Neighbours of a cell: the cells directly below and above it, then the cells just
// before and after it in reading order (top row first, left to right, skipping empty
// places, no wrap-around).
#include <array>
#include <vector>

#include "board/MapBase.h"
#include "board/seams/ISurvivalGrid.h"

namespace tenfold {

class Map_Survival : public MapBase {
 public:
  static constexpr int MAX_NODE_COUNT = 108;
  static constexpr int MAX_ROW = 12;
  static constexpr int MAX_COLUMN = Const::CountPerLine;
  // More cells than this and adding numbers loses the game.
  static constexpr int FULL_NODE_COUNT = 54;
  // Draws made by a revive (repeats remove nothing more).
  static constexpr int REVIVE_DRAWS = 30;
  static constexpr int BOOM_CENTER_ROW = 1;
  static constexpr int BOOM_CENTER_COLUMN = 4;

  Map_Survival();
  ~Map_Survival() override;

  // Bound by the presentation; a headless board has none.
  ISurvivalGrid* SurvivalGrid = nullptr;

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
  void SaveMap() override;
  bool IsFull() override;
  void CheckLevelWin() override;
  void CheckLevelLose() override {}
  void CleanMap() override;
  // The views are left alone while stored steps are replayed, then show the end.
  void BeginReplay() override;
  void EndReplay() override;
  NumNode* CellAt(int position) const override;

  // The primitives of the survival commands. Removing lets the columns fall;
  // putting back (or adding) pushes the column up where a place is taken. A cell
  // taken out keeps its old index, which is where it goes back.
  void InsertNodeList(const NodeList_t& list, bool newOne);
  void DeleteNodeList(const NodeList_t& list);
  void SetNodeActive(NumNode* cell, bool active, bool newOne);

  // The cell standing at a place, or nullptr (also for places off the board).
  NumNode* NodeAt(NodeIndex index) const;
  NumNode* NodeAt(int x, int y) const { return NodeAt(NodeIndex{x, y}); }
  int NodeDicCount() const { return _nodeCount; }
  bool IsOnBoard(const NumNode* cell) const { return cell != nullptr && NodeAt(cell->Index) == cell; }
  static bool IsOnGrid(NodeIndex index) {
    return index.x >= 0 && index.x < MAX_ROW && index.y >= 0 && index.y < MAX_COLUMN;
  }
  // A survival cell's tint: entry number - 1 of the survival colour table.
  static void SetColorByNumber(NumNode* cell);

 private:
  ISurvivalGrid& Grid() const { return SurvivalGrid != nullptr ? *SurvivalGrid : _nullGrid; }
  void PlaceInDic(NumNode* cell);
  void TakeFromDic(NodeIndex index);
  void InsertNodesInOneColumn(NodeList_t& cells, bool newOne);
  void DeleteNodesInOneColumn(NodeList_t& cells);
  void SeparateList(const NodeList_t& list);
  void ClearSeparateDic();
  void ResetUpIndexByInsert(NodeIndex index);
  void ResetUpIndexByDelete(NodeIndex index);
  void MoveInDic(NumNode* cell, NodeIndex to);
  void CompactColumns();
  void InitUI();
  void CleanUI();

  // Indexed by linear position x * 9 + y: exactly the cells on the board.
  std::array<NumNode*, MAX_NODE_COUNT> _nodeDic{};
  int _nodeCount = 0;
  std::array<NodeList_t, MAX_COLUMN> _separateColumns;
  NodeList_t _noNeighbors;
  mutable NullSurvivalGrid _nullGrid;
  ISurvivalGrid* _replayGrid = nullptr;
};

}  // namespace tenfold
