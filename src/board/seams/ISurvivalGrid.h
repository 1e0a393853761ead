#pragma once
// The fixed 12 x 9 grid that shows the survival board. The board asks it for a
// view when a cell comes onto the board (with the drop-in animation for new
// numbers) and gives the view back when the cell leaves; a view follows its
// cell's index changes by itself (cells that fall or are pushed slide there).
// An unbound board uses the null grid: no views, scale 1.

namespace tenfold {

class ICellView;
class NumNode;

class ISurvivalGrid {
 public:
  virtual ~ISurvivalGrid() = default;
  // The grid's display scale for this screen.
  virtual float Scale() const = 0;
  // Binds a view to the cell (the view sets the cell's Item); newOne drops it in
  // from above its place, otherwise it appears in place.
  virtual ICellView* SpawnItem(NumNode* cell, bool newOne) = 0;
  // Unbinds the view from its cell and takes it back.
  virtual void RecycleItem(ICellView* view) = 0;
  virtual void RecycleAllItem() = 0;
};

class NullSurvivalGrid final : public ISurvivalGrid {
 public:
  float Scale() const override { return 1.f; }
  ICellView* SpawnItem(NumNode*, bool) override { return nullptr; }
  void RecycleItem(ICellView*) override {}
  void RecycleAllItem() override {}
};

}  // namespace tenfold
