/*
 * Readies a pooled cell for a new place on a board; its Color is left as it was.
 */
#include "board/NumNode.h"

namespace tenfold {

NumNode* NumNode::Init(NodeIndex index, int number, bool isActive) {
  Index = index;
  Number = number;
  Score = 1;
  IsActive = isActive;
  IsSelected = false;
  IsTip = false;
  IsBoomCenter = false;
  return this;
}

}  // namespace tenfold
