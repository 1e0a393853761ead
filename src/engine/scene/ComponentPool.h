#pragma once
// ComponentPool<T>: reuses copies of a template component (a T on a node).
// Spawn takes an idle element or clones the template's node under the parent
// (the template's own parent unless one was given) and counts it in countAll;
// Recycle gives an element back. Neither resets the element: the spawn and
// recycle actions do what the user needs (show/hide, re-initialise).
// Giving back the element that is already on top of the idle stack is refused
// with "Internal error. The element has already recycle."; Clear forgets the
// idle elements without destroying them.
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace tenfold {

template <class T>
class ComponentPool {
 public:
  using Action = std::function<void(T&)>;

  void CreateFromTemplate(T* prototype, bool existing, Action onSpawn = {}, Action onRecycle = {}) {
    _actionOnSpawn = std::move(onSpawn);
    _actionOnRecycle = std::move(onRecycle);
    _prototype = prototype;
    if (existing && prototype) {
      Recycle(prototype);
      ++countAll;
    }
  }
  void CreateFromTemplate(Node* parent, T* prototype, bool existing, Action onSpawn = {},
                          Action onRecycle = {}) {
    _parent = parent;
    CreateFromTemplate(prototype, existing, std::move(onSpawn), std::move(onRecycle));
  }

  T* Spawn() {
    T* element = nullptr;
    if (!_stack.empty()) {
      element = _stack.back();
      _stack.pop_back();
    } else {
      element = MakeCopy();
      if (!element) return nullptr;
      ++countAll;
    }
    if (_actionOnSpawn) _actionOnSpawn(*element);
    return element;
  }

  void Recycle(T* element) {
    if (!element) return;
    if (!_stack.empty() && _stack.back() == element) {
      Log::Write(LogLevel::Error, "Internal error. The element has already recycle.");
      return;
    }
    if (_actionOnRecycle) _actionOnRecycle(*element);
    _stack.push_back(element);
  }

  void Clear() { _stack.clear(); }

  int countAll = 0;
  int countInactive() const { return static_cast<int>(_stack.size()); }
  int countActive() const { return countAll - countInactive(); }

 private:
  T* MakeCopy() {
    if (!_prototype) {
      Log::Write(LogLevel::Error, "ComponentPool: no template to copy");
      return nullptr;
    }
    Node& source = _prototype->GetNode();
    Node* parent = _parent ? _parent : source.Parent();
    if (!parent) {
      Log::Write(LogLevel::Error,
                 "ComponentPool: template \"" + source.Name() + "\" has no parent to copy under");
      return nullptr;
    }
    Node& copy = parent->AddChild(source.Clone());
    return copy.GetComponent<T>();
  }

  std::vector<T*> _stack;
  Action _actionOnSpawn;
  Action _actionOnRecycle;
  T* _prototype = nullptr;
  Node* _parent = nullptr;
};

}  // namespace tenfold
