#pragma once
// The virtualised grid that shows an endless board nine cells to a row. Only a
// few rows of views exist at a time; the grid asks the board to bind a view to
// a list position when it builds or reuses one and to unbind it when it collects
// it. One grid per board, bound by the presentation; an unbound board uses the
// null grid, which remembers the count and builds nothing.
#include <functional>
#include <vector>

namespace tenfold {

class ICellView;
class NumNode;

class IEndlessGrid {
 public:
  using ItemAction = std::function<void(ICellView* view, int listPosition)>;

  virtual ~IEndlessGrid() = default;
  // Set the number of cells shown (rebuilds what is in sight).
  virtual void Init(int cellCount) = 0;
  virtual int CellCount() const = 0;
  // How many rows of views the grid keeps built.
  virtual void SetViewCount(int rows) = 0;
  virtual void SetBindAction(ItemAction onBind) = 0;
  virtual void SetCollectAction(ItemAction onCollect) = 0;
  // List positions of the views built right now, in no particular order.
  virtual void BuiltPositions(std::vector<int>& out) const = 0;
  virtual void SetIndexInSightSmoothly(int listPosition, float duration) = 0;
  // Scrolls so that both positions are in sight when their rows fit the view
  // together, else so that `first` is; answers whether both are in sight.
  virtual bool SetPairInSightSmoothly(int first, int second, float duration) {
    (void)second;
    SetIndexInSightSmoothly(first, duration);
    return false;
  }
  virtual void DeleteLineSmoothly(int startPosition, int count, float duration, float delay) = 0;
  // The built view that shows this cell, or nullptr; the built views that show a cell.
  virtual ICellView* ViewOf(const NumNode* cell) const = 0;
  virtual void CellViews(std::vector<ICellView*>& out) const = 0;
  // Every built view shows its cell as it stands now.
  virtual void RefreshViews() = 0;
};

class NullEndlessGrid final : public IEndlessGrid {
 public:
  void Init(int cellCount) override { _count = cellCount; }
  int CellCount() const override { return _count; }
  void SetViewCount(int) override {}
  void SetBindAction(ItemAction) override {}
  void SetCollectAction(ItemAction) override {}
  void BuiltPositions(std::vector<int>& out) const override { out.clear(); }
  void SetIndexInSightSmoothly(int, float) override {}
  void DeleteLineSmoothly(int, int, float, float) override {}
  ICellView* ViewOf(const NumNode*) const override { return nullptr; }
  void CellViews(std::vector<ICellView*>& out) const override { out.clear(); }
  void RefreshViews() override {}

 private:
  int _count = 0;
};

}  // namespace tenfold
