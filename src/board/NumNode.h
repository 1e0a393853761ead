#pragma once
// One cell of a board: its coordinate, digit, whether it is still on the board
// (a cleared cell keeps its digit and stays in place until its row goes), the
// points it is worth and its tint. Cells are plain pooled objects; the one view
// that shows a cell follows it through six hooks, each holding at most one
// handler (binding a view replaces them, unbinding empties them).
#include <functional>

#include "board/NodeIndex.h"
#include "foundation/Color.h"

namespace tenfold {

class ICellView;

class NumNode {
 public:
  NodeIndex Index = NodeIndex::Invalid;
  bool IsActive = false;
  int Number = 0;
  int Score = 1;
  ICellView* Item = nullptr;  // the bound view, or none while scrolled out of sight
  tenfold::Color Color{};
  bool IsSelected = false;
  bool IsTip = false;
  bool IsBoomCenter = false;

  std::function<void(bool)> OnTip;
  std::function<void(bool)> OnSelected;
  std::function<void(bool)> OnActive;
  std::function<void(const tenfold::Color&)> OnColor;
  std::function<void()> OnIndexChange;
  std::function<void(int)> OnNumberChange;

  // Score back to 1; active, selection and tip go through their setters.
  NumNode* Init(NodeIndex index, int number, bool isActive);

  void SetActive(bool active);
  void SetSelected(bool selected);
  void SetTip(bool tip);
  void SetNumber(int number);
  void SetIndex(int x, int y) { SetIndex(NodeIndex{x, y}); }
  void SetIndex(NodeIndex index);
  // Notifies only when the colour really changes.
  void SetColor(const tenfold::Color& colour);
  void SetScore(int score) { Score = score; }
  void SetBoomCenter(bool center) { IsBoomCenter = center; }
  // With a bound view and anim, the view plays its digit change instead of the
  // number hook.
  void ChangeNumber(int number, bool anim);

  void ClearHooks();
};

}  // namespace tenfold
