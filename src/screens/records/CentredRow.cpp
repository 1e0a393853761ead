#include "screens/records/CentredRow.h"

#include "engine/scene/Node.h"

namespace tenfold {

// Counts the active cells, then places them from the left: at pitch 136, two sit at -68 and 68,
// three at -136, 0 and 136.
void CentreShownCells(std::span<Node* const> cells, float pitch) {
  int shown = 0;
  for (Node* cell : cells) shown += cell && cell->ActiveSelf() ? 1 : 0;
  float x = -pitch * static_cast<float>(shown - 1) / 2.f;
  for (Node* cell : cells) {
    if (!cell || !cell->ActiveSelf()) continue;
    cell->Transform().anchoredPosition.x = x;
    x += pitch;
  }
}

}  // namespace tenfold
