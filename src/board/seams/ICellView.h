#pragma once
// The view that shows one cell while it is in sight. The board's grid hands a
// view its cell (InitItem) and takes it back (Uninit); the view keeps no hold
// on the cell beyond that, and shows it again when told (Refresh: after a
// move, a tip, a selection). The presentation layer implements it, tests use
// recording fakes, and a cell out of sight simply has none.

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
  // Show this cell (nullptr: none).
  virtual void InitItem(NumNode* cell) = 0;
  // Show none.
  virtual void Uninit() = 0;
  // The cell shown, or nullptr.
  virtual NumNode* Cell() const = 0;
  // Show the cell as it stands now (its digit, tint, marks and place); a
  // digit change under way (animated, or held for a flight) finishes first.
  virtual void Refresh() = 0;
  // Animated digit change to `number`; the cell already holds it.
  virtual void ChangeNumWithAnim(int number) = 0;
  virtual ViewPoint BoardPosition() const = 0;
  // The cell was tapped as the second of two digits that make no pair.
  virtual void ShowWrongPair() {}
};

}  // namespace tenfold
