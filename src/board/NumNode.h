#pragma once
// One cell of a board: its coordinate, digit, whether it is still on the board
// (a cleared cell keeps its digit and stays in place until its row goes), the
// points it is worth, its tint and its marks (selected, the tip's, the bomb's
// centre). Cells are plain pooled objects that follow the board's rule state.
// A cell knows nothing of the view that shows it: the view is handed its cell
// by the board's grid, and shows it again when told (ICellView::Refresh).
#include "board/NodeIndex.h"
#include "foundation/Color.h"

namespace tenfold {

class NumNode {
 public:
  NodeIndex Index = NodeIndex::Invalid;
  bool IsActive = false;
  int Number = 0;
  int Score = 1;
  tenfold::Color Color{};
  bool IsSelected = false;
  bool IsTip = false;
  bool IsBoomCenter = false;

  // Score back to 1; not selected, no tip, not the bomb's centre.
  NumNode* Init(NodeIndex index, int number, bool isActive);

  void SetActive(bool active) { IsActive = active; }
  void SetSelected(bool selected) { IsSelected = selected; }
  void SetTip(bool tip) { IsTip = tip; }
  void SetNumber(int number) { Number = number; }
  void SetIndex(int x, int y) { Index = NodeIndex{x, y}; }
  void SetIndex(NodeIndex index) { Index = index; }
  void SetColor(const tenfold::Color& colour) { Color = colour; }
  void SetScore(int score) { Score = score; }
  void SetBoomCenter(bool center) { IsBoomCenter = center; }
};

}  // namespace tenfold
