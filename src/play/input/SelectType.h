#pragma once
// Who receives the touches on cells, and the pointer states the selection
// handlers share.

namespace tenfold {

enum class ESelectType { Merge = 0, Bomb = 1, Swap = 2 };

enum class ESelectState {
  Up = 0,     // no press in progress on a cell
  Down = 1,   // a cell was pressed, the press is not classified yet
  Drag = 2,   // the press moved early: it belongs to the scroll view
  Multi = 3,  // drag-selection: every cell the finger enters is offered
};

}  // namespace tenfold
