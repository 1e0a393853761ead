#pragma once
// The two manager bases. `Instance()` creates the manager on first access
// (inside the current Context); neither base calls `Initialize()`, which Main
// calls once in the start-up order. A manager touched before its turn exists
// but is not yet initialized.
//
// MonoSingleton marks the managers that take part in the frame (they get a
// per-frame step from Main); here it differs from Singleton only in name.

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

template <class T>
class MonoSingleton {
 public:
  static T& Instance() { return Context::Current().Get<T>(); }
  static T* FindInstance() { return Context::HasCurrent() ? Context::Current().Find<T>() : nullptr; }
  virtual ~MonoSingleton() = default;
  virtual void Initialize() {}

 protected:
  MonoSingleton() = default;
  MonoSingleton(const MonoSingleton&) = delete;
  MonoSingleton& operator=(const MonoSingleton&) = delete;
};

}  // namespace tenfold
