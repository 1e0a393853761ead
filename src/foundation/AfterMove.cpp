#include "foundation/AfterMove.h"

#include <utility>

namespace tenfold {

AfterMove::Scope::Scope() : _owner(AfterMove::Instance()) {
  ++_owner._depth;
}

AfterMove::Scope::~Scope() {
  _owner.Leave();
}

void AfterMove::Run(std::function<void()> action) {
  if (!action) return;
  if (InMove()) {
    _waiting.push_back(std::move(action));
    return;
  }
  action();
}

void AfterMove::Leave() {
  if (--_depth > 0) return;
  // An action may start a move of its own (and so queue more): take the
  // queue out before each pass.
  while (!_waiting.empty() && _depth == 0) {
    std::vector<std::function<void()>> actions = std::move(_waiting);
    _waiting.clear();
    for (auto& action : actions) action();
  }
}

}  // namespace tenfold
