#pragma once
// The manager base. `Instance()` creates the manager on first access (inside
// the current Context); it does not call `Initialize()`, which start-up calls
// once in its fixed order (play/boot/StartupSteps.cpp). A manager touched
// before its turn exists but is not yet initialized. Managers with a
// per-frame step get it from play/boot/FrameSteps.cpp, not from their base.

#include "foundation/Context.h"

namespace tenfold {

template <class T>
class Singleton {
 public:
  static T& Instance() { return Context::Current().Get<T>(); }
  // The instance if it was created already (no creation), else nullptr.
  static T* FindInstance() { return Context::HasCurrent() ? Context::Current().Find<T>() : nullptr; }
  virtual ~Singleton() = default;
  virtual void Initialize() {}

 protected:
  Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
};

}  // namespace tenfold
