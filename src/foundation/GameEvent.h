#pragma once
// GameEvent<Args...>: the controller's events (game started, ended, paused).
// Listeners are Callbacks, identified by (receiver, handler), so a listener is
// removed by building the same callback again, and adding it twice keeps one
// entry. Raising walks a copy of the list: a listener may add or remove
// listeners (itself included) while the event is being raised.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "foundation/Callback.h"

namespace tenfold {

template <class... Args>
class GameEvent {
 public:
  void Add(const Callback<Args...>& listener) {
    if (!listener) return;
    if (std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) return;
    _listeners.push_back(listener);
  }
  void Remove(const Callback<Args...>& listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it != _listeners.end()) _listeners.erase(it);
  }
  void Invoke(const Args&... args) const {
    const std::vector<Callback<Args...>> snapshot = _listeners;
    for (const auto& listener : snapshot) listener(args...);
  }
  bool Contains(const Callback<Args...>& listener) const {
    return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
  }
  std::size_t Count() const { return _listeners.size(); }

 private:
  std::vector<Callback<Args...>> _listeners;
};

}  // namespace tenfold
