#include "board/SolverSnapshot.h"

#include "board/Map_Endless.h"
#include "board/Map_Tutorial.h"

namespace tenfold {

std::optional<EndlessState> SolverBoardOf(const MapBase& map) {
  const auto* endless = dynamic_cast<const Map_Endless*>(&map);
  if (endless == nullptr || dynamic_cast<const Map_Tutorial*>(&map)) return std::nullopt;
  // The dynamic board's refresh deals the digits again: no search can tell.
  if (endless->Rules() == EndlessRules::Dynamic()) return std::nullopt;
  for (int8_t v : endless->State().Cells())
    if (v == 0) return std::nullopt;  // a cleared cell without a digit: not a board the solver knows
  return endless->State();
}

}  // namespace tenfold
