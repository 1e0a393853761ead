#pragma once
// A board root's Group follows what its board asks to show (fade, taps).

#include "board/MapBase.h"
#include "engine/scene/Group.h"

namespace tenfold {

// Copies the board's shown state onto the root's Group. True when anything
// changed: only then does the root's node need a redraw, so a board at rest
// costs its frame nothing.
inline bool ApplyBoardGroupState(Group& group, const MapGroupState& shown) {
  if (group.alpha == shown.alpha && group.interactable == shown.interactable &&
      group.blocksRaycasts == shown.blocksRaycasts)
    return false;
  group.alpha = shown.alpha;
  group.interactable = shown.interactable;
  group.blocksRaycasts = shown.blocksRaycasts;
  return true;
}

}  // namespace tenfold
