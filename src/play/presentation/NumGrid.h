#pragma once
// NumGrid: the thin grid lines behind an endless board's cells, drawn from
// shapes: a line every `cellSize` units across and down the node's rectangle.
// The horizontal lines move with the scrolled board content (ContentRect):
// after every frame's updates they are shifted by the content's offset modulo
// one cell, so a line always runs along a row border, and one spare line fills
// the gap the shift opens. The node should clip (RectMask).
#include "board/rules/BoardGeometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Rgba.h"

namespace tenfold {

class NumGrid : public ClonableComponent<NumGrid, Behaviour> {
 public:
  NodeHandle ContentRect;
  float cellSize = Const::CellWidth;
  float thickness = 2.f;
  Rgba lineColor = Rgba::FromBytes(226, 214, 190);

  NumGrid() = default;
  // A copy builds its own lines when it wakes.
  NumGrid(const NumGrid& other)
      : ClonableComponent<NumGrid, Behaviour>(other),
        ContentRect(other.ContentRect),
        cellSize(other.cellSize),
        thickness(other.thickness),
        lineColor(other.lineColor) {}
  void OnCloned(const CloneMap& map) override { ContentRect = Remap(map, ContentRect); }

  void Awake() override;
  void LateUpdate(float dt) override;
  bool ReportsChanges() const override { return true; }

  // The rows' shift now, in [0, cellSize).
  float OffsetY() const { return _offsety; }
  int RowLineCount() const { return _rowLines; }

 private:
  void Build();

  NodeHandle _rows;
  float _offsety = 0.f;
  int _rowLines = 0;
};

}  // namespace tenfold
