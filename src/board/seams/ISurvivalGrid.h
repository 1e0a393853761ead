#pragma once
// The fixed 12 x 9 grid that shows the survival board: one view for each cell
// on it, handed out when the cell comes (with the drop-in animation for new
// numbers) and given back when it leaves. A view whose cell fell or was pushed
// slides to its new place when told to refresh. An unbound board uses the
// null grid: no views, scale 1.

#include <vector>

namespace tenfold {

class ICellView;
class NumNode;

class ISurvivalGrid {
 public:
  virtual ~ISurvivalGrid() = default;
  // The grid's display scale for this screen.
  virtual float Scale() const = 0;
  // Hands a view the cell; newOne drops it in from above its place,
  // otherwise it appears in place.
  virtual ICellView* SpawnItem(NumNode* cell, bool newOne) = 0;
  // Unbinds the view from its cell and takes it back.
  virtual void RecycleItem(ICellView* view) = 0;
  virtual void RecycleAllItem() = 0;
  // The view that shows this cell, or nullptr; every view that shows a cell.
  virtual ICellView* ViewOf(const NumNode* cell) const = 0;
  virtual void CellViews(std::vector<ICellView*>& out) const = 0;
  // Every view shows its cell as it stands now (a view whose cell moved
  // slides to its new place).
  virtual void RefreshViews() = 0;
};

class NullSurvivalGrid final : public ISurvivalGrid {
 public:
  float Scale() const override { return 1.f; }
  ICellView* SpawnItem(NumNode*, bool) override { return nullptr; }
  void RecycleItem(ICellView*) override {}
  void RecycleAllItem() override {}
  ICellView* ViewOf(const NumNode*) const override { return nullptr; }
  void CellViews(std::vector<ICellView*>& out) const override { out.clear(); }
  void RefreshViews() override {}
};

}  // namespace tenfold
