#pragma once
// A list of parameterless handlers raised together, as the remote-config link
// and manager announce updates. Handlers are Callback<> values, so the same
// (object, handler) built twice removes the one registered. Raising walks a
// copy, so a handler may add or remove handlers (itself included) safely.

#include <algorithm>
#include <vector>

#include "foundation/Callback.h"

namespace tenfold {

class ActionEvent {
 public:
  void Add(const Callback<>& handler) { _handlers.push_back(handler); }
  // Removes the first equal handler; a missing one does nothing.
  void Remove(const Callback<>& handler) {
    auto it = std::find(_handlers.begin(), _handlers.end(), handler);
    if (it != _handlers.end()) _handlers.erase(it);
  }
  void Clear() { _handlers.clear(); }
  bool Empty() const { return _handlers.empty(); }
  size_t Count() const { return _handlers.size(); }

  void Raise() const {
    const std::vector<Callback<>> snapshot = _handlers;
    for (const Callback<>& h : snapshot) h();
  }

 private:
  std::vector<Callback<>> _handlers;
};

}  // namespace tenfold
