/*
 * Copies a live map's cells into a solver board, or refuses a map whose type or digits do not fit.
 */
#include "board/solver/SolverSnapshot.h"

#include <vector>

#include "board/Map_Easy.h"
#include "board/Map_Tutorial.h"
#include "board/rules/BoardRules.h"

namespace tenfold {

std::optional<EndlessState> SolverBoardOf(const MapBase& map) {
  if (dynamic_cast<const Map_Tutorial*>(&map) || !dynamic_cast<const Map_Classic*>(&map)) return std::nullopt;
  const EndlessRules rules =
      dynamic_cast<const Map_Easy*>(&map) ? EndlessRules::Easy() : EndlessRules::Classic();
  std::vector<int> digits;
  digits.reserve(map.NodeList.size());
  for (const NumNode* cell : map.NodeList) {
    if (!cell || cell->Number < 1 || cell->Number > 9) return std::nullopt;  // not a board the solver knows
    // The sign carries the cleared state, so an inactive 7 becomes -7; the range check has ruled
    // out 0, which could not hold a sign.
    digits.push_back(cell->IsActive ? cell->Number : -cell->Number);
  }
  return EndlessState(std::move(digits), rules);
}

}  // namespace tenfold
