#pragma once
// Orderings of cells used by the survival board (its cells are not stored in
// reading order).
#include "board/NumNode.h"

namespace tenfold {

struct NodeListSort {
  // Within one column: bottom row first.
  static bool SortNodeInOneColumn(const NumNode* a, const NumNode* b) { return a->Index.x < b->Index.x; }
  // Top row first, then left to right.
  static bool SortForNeighbor(const NumNode* a, const NumNode* b) {
    if (a->Index.x != b->Index.x) return a->Index.x > b->Index.x;
    return a->Index.y < b->Index.y;
  }
  // Ascending position, the order of the board text.
  static bool SortForSave(const NumNode* a, const NumNode* b) {
    if (a->Index.x != b->Index.x) return a->Index.x < b->Index.x;
    return a->Index.y < b->Index.y;
  }
};

}  // namespace tenfold
