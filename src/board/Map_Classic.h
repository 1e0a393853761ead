#pragma once
// The classic board: cells are worth more, and tinted by band, the nearer their
// row is to the top; every change of rows recolours and re-scores the cells
// whose rows moved. It shows its cells in the virtualised grid, places the tip's pair in
// sight and warns when numbers are added twice in a row with no pair left.
#include "board/Map_Endless.h"

namespace tenfold {

class Map_Classic : public Map_Endless {
 public:
  // Score and colour of a cell from its row (row index 0 is band 1..5).
  static void SetColorByIndex(NumNode* cell);

  void InitMapSaver() override;
  void SpawnNewNodes() override;

  // Re-scores and recolours the cells from startIndex up to endIndex (-1:
  // the end of the board).
  void RefreshColor(int startIndex = 0, int endIndex = -1);

 protected:
  // After `moved` cells came or went at startIndex: recolours what changed.
  void OnCellsMoved(int startIndex, int moved, bool arrived) override;
};

}  // namespace tenfold
