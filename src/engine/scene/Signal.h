#pragma once
// Signal<Args...>: a list of listeners (std::function) with ids, as widgets'
// onClick / onValueChanged. Invoke runs the listeners registered when it
// starts; adding or removing listeners from inside a listener is safe (a
// removed listener that has not run yet is skipped).
#include <functional>
#include <memory>
#include <vector>

namespace tenfold {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  // Copies of a widget do not inherit its runtime listeners.
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }

  int AddListener(Listener listener) {
    const int id = ++_nextId;
    _entries.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), true}));
    return id;
  }
  void RemoveListener(int id) {
    for (size_t i = 0; i < _entries.size(); ++i)
      if (_entries[i]->id == id) {
        _entries[i]->live = false;
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
  }
  void RemoveAllListeners() {
    for (auto& e : _entries) e->live = false;
    _entries.clear();
  }
  size_t ListenerCount() const { return _entries.size(); }

  void Invoke(Args... args) const {
    const auto snapshot = _entries;
    for (const auto& e : snapshot)
      if (e->live && e->fn) e->fn(args...);
  }

 private:
  struct Entry {
    int id;
    Listener fn;
    bool live;
  };
  std::vector<std::shared_ptr<Entry>> _entries;
  int _nextId = 0;
};

}  // namespace tenfold
