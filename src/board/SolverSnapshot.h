#pragma once
// The solver's copy of a live board, taken on the frame thread (a pass over
// the cells, no allocation beyond the copy) so a search can run elsewhere
// while the board goes on changing.
//
// Only boards whose rules the solver plays are copied: the classic board (the
// daily deal's too) and the easy board. The dynamic board's refresh deals the
// digits again by chance, the survival board is another grid and the
// tutorial's boards are scripted, so for them there is no copy.
#include <optional>

#include "board/rules/EndlessState.h"

namespace tenfold {

class MapBase;

std::optional<EndlessState> SolverBoardOf(const MapBase& map);

}  // namespace tenfold
