#pragma once
// The view that shows one cell while it is scrolled into sight. The board only
// ever talks to it through this interface: the presentation layer implements it,
// tests use recording fakes, and a cell without a view simply has none (nullptr).

namespace tenfold {

class NumNode;

// A point on the board's view, used where gifts and flying scores appear.
struct ViewPoint {
  float x = 0.f;
  float y = 0.f;
  friend bool operator==(const ViewPoint&, const ViewPoint&) = default;
};

class ICellView {
 public:
  virtual ~ICellView() = default;
  // Bind to a cell: the view takes over the cell's six hooks and its Item.
  virtual void InitItem(NumNode* cell) = 0;
  // Unbind: the view clears the cell's hooks and Item and forgets the cell.
  virtual void Uninit() = 0;
  // Animated digit change; the cell already holds the new digit.
  virtual void ChangeNumWithAnim(int number) = 0;
  virtual ViewPoint BoardPosition() const = 0;
  // The cell was tapped as the second of two digits that make no pair.
  virtual void ShowWrongPair() {}
};

}  // namespace tenfold
