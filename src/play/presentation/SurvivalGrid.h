#pragma once
// SurvivalGrid: the fixed 12 x 9 grid view of the survival board, and the
// board's grid seam. Place (x, y) (row x from the bottom, column y) has its
// centre at _startPos + (NodeWidth * y, NodeWidth * x) in the grid's space,
// where _startPos is the centre of the bottom-left place.
//
// The grid is drawn at GridScale on a 16:9 screen and grows to full size on
// screens twice as tall as wide: with r = height / width, Scale = 1 for
// r >= 2, GridScale for r <= 16/9, and linear in between.
//
// Views come from a pool made from the cell template NumPref (a
// NumItem_Survival, kept inactive) under this node; a view handed out is shown
// and touchable, a view given back hidden and untouchable.
#include <vector>

#include "board/rules/BoardGeometry.h"
#include "board/MapBase.h"
#include "board/NodeIndex.h"
#include "board/seams/ISurvivalGrid.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentPool.h"
#include "engine/scene/Math2D.h"
#include "engine/scene/Node.h"
#include "play/presentation/NumItem_Survival.h"

namespace tenfold {

class SurvivalGrid : public ClonableComponent<SurvivalGrid>, public ISurvivalGrid {
 public:
  static constexpr int kRows = 12;
  static constexpr int kColumns = Const::CountPerLine;

  NodeHandle NumPref;
  float NodeWidth = Const::CellWidth;
  float GridScale = 0.9f;

  SurvivalGrid() = default;
  SurvivalGrid(const SurvivalGrid& other)
      : ClonableComponent<SurvivalGrid>(other),
        NumPref(other.NumPref),
        NodeWidth(other.NodeWidth),
        GridScale(other.GridScale) {}
  void OnCloned(const CloneMap& map) override { NumPref = Remap(map, NumPref); }

  void Awake() override { Setup(); }
  // Measures the start place, the scale and makes the pool; once (the board
  // holder may need it before this component wakes).
  void Setup();

  static float ScaleFor(float screenRatio, float gridScale);

  float Scale() const override { return _scale; }
  Vec2 GetPositionByIndex(NodeIndex index) const;
  Vec2 StartPos() const { return _startPos; }

  // Views for every cell of the list, dropping in.
  void Init(const NodeList_t& cells);
  ICellView* SpawnItem(NumNode* cell, bool newOne) override;
  void RecycleItem(ICellView* view) override;
  void RecycleAllItem() override;
  ICellView* ViewOf(const NumNode* cell) const override;
  void CellViews(std::vector<ICellView*>& out) const override;
  void RefreshViews() override;

  int ActiveItemCount() const { return static_cast<int>(_items.size()); }
  const ComponentPool<NumItem_Survival>& ItemPool() const { return _itemPool; }

 private:
  bool _setUp = false;
  float _scale = 1.f;
  Vec2 _startPos;
  ComponentPool<NumItem_Survival> _itemPool;
  std::vector<NumItem_Survival*> _items;
};

}  // namespace tenfold
