#pragma once
// Either board's rule state, for code that keeps a copy of a board's state
// without knowing its kind (the undo stack keeps the board before its oldest
// step so). Empty until a board copies its state into it.
#include <variant>

#include "board/rules/EndlessState.h"
#include "board/rules/SurvivalState.h"

namespace tenfold {

using RuleState = std::variant<std::monostate, EndlessState, SurvivalState>;

// `state` becomes a copy of `from`, reusing the storage it already has.
template <typename State>
void CopyRuleState(const State& from, RuleState& state) {
  if (State* held = std::get_if<State>(&state)) {
    *held = from;
  } else {
    state = from;
  }
}

}  // namespace tenfold
