#pragma once
// PlainObjectPool<T>: a pool of plain objects with optional actions on get and
// on release. The pool owns every object it made; pointers stay valid for the
// pool's life. Giving back the element that is already on top of the idle
// stack is refused with an error line; other double releases are not detected,
// so every user gives each element back exactly once. Frame thread only.

#include <functional>
#include <memory>
#include <vector>

#include "foundation/MDebug.h"

namespace tenfold {

template <class T>
class PlainObjectPool {
 public:
  using Action = std::function<void(T&)>;

  explicit PlainObjectPool(Action onGet = {}, Action onRelease = {})
      : m_ActionOnGet(std::move(onGet)), m_ActionOnRelease(std::move(onRelease)) {}

  T* Get() {
    T* element;
    if (m_Stack.empty()) {
      _all.push_back(std::make_unique<T>());
      element = _all.back().get();
    } else {
      element = m_Stack.back();
      m_Stack.pop_back();
    }
    if (m_ActionOnGet) m_ActionOnGet(*element);
    return element;
  }

  void Release(T* element) {
    if (!element) return;
    if (!m_Stack.empty() && m_Stack.back() == element) {
      MDebug::LogError("Internal error. Trying to destroy object that is already released to pool.");
      return;
    }
    if (m_ActionOnRelease) m_ActionOnRelease(*element);
    m_Stack.push_back(element);
  }

  int countAll() const { return static_cast<int>(_all.size()); }
  int countInactive() const { return static_cast<int>(m_Stack.size()); }
  int countActive() const { return countAll() - countInactive(); }

 private:
  std::vector<std::unique_ptr<T>> _all;  // every object made, for ownership
  std::vector<T*> m_Stack;               // idle objects, top at the back
  Action m_ActionOnGet;
  Action m_ActionOnRelease;
};

}  // namespace tenfold
