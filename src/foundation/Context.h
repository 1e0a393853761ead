#pragma once
// Context: one object per run that owns every manager of the game.
//
// The game reaches its managers through `Instance()` (see Singleton.h), which
// asks the current Context. A Context becomes current when it is built and
// hands that role back to the previous one when it is destroyed, so a test
// builds a fresh Context and gets fresh managers with no leftovers from other
// tests. Managers are created on first access with their default constructor
// and destroyed in reverse order of creation; the message center and object
// pool state outlive every manager, so a manager may still remove listeners or
// give objects back while it is torn down.
//
// Managers are reached from the frame thread only; the message center and the
// object pools carry their own locks.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/SettingsStore.h"
#include "foundation/TypeKey.h"

namespace tenfold {

class MessageCenterState;
class ObjectPoolState;

class Context {
 public:
  Context(ISettingsStore& store, IClock& clock);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // The innermost live Context; throws std::logic_error when there is none.
  static Context& Current();
  static bool HasCurrent();

  ISettingsStore& Store() { return *_store; }
  IClock& Clock() { return *_clock; }
  // Seeded from the system's random bytes; tests may reseed for repeatable runs.
  Random& GlobalRandom() { return *_random; }
  void ReseedGlobalRandom(uint32_t seed);

  MessageCenterState& Messages() { return *_messages; }
  ObjectPoolState& Pools() { return *_pools; }

  // The manager of type T, created with its default constructor on first access.
  template <class T>
  T& Get();
  // The manager of type T if it exists already, otherwise nullptr.
  template <class T>
  T* Find();
  // Installs an instance (a fake or a derived type) in place of T's manager.
  template <class T>
  void Set(std::unique_ptr<T> instance);

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class T>
  struct Holder final : HolderBase {
    explicit Holder(std::unique_ptr<T> p) : object(std::move(p)) {}
    std::unique_ptr<T> object;
  };
  struct Entry {
    const void* key;
    std::unique_ptr<HolderBase> holder;
  };

  void* FindRaw(const void* key) const;
  void BeginCreate(const void* key);
  void EndCreate(const void* key);
  void Adopt(const void* key, void* object, std::unique_ptr<HolderBase> holder);
  void Remove(const void* key);
  void DestroyManagers();

  ISettingsStore* _store;
  IClock* _clock;
  std::unique_ptr<Random> _random;
  std::unique_ptr<MessageCenterState> _messages;
  std::unique_ptr<ObjectPoolState> _pools;
  std::vector<Entry> _order;                       // creation order
  std::unordered_map<const void*, void*> _byType;  // key -> object
  std::vector<const void*> _constructing;          // guards against cycles
  Context* _previous = nullptr;
};

template <class T>
T* Context::Find() {
  return static_cast<T*>(FindRaw(detail::TypeKey<T>()));
}

template <class T>
T& Context::Get() {
  const void* key = detail::TypeKey<T>();
  if (void* found = FindRaw(key)) return *static_cast<T*>(found);
  BeginCreate(key);
  std::unique_ptr<T> object;
  try {
    object = std::make_unique<T>();
  } catch (...) {
    EndCreate(key);
    throw;
  }
  EndCreate(key);
  T* raw = object.get();
  Adopt(key, raw, std::make_unique<Holder<T>>(std::move(object)));
  return *raw;
}

template <class T>
void Context::Set(std::unique_ptr<T> instance) {
  const void* key = detail::TypeKey<T>();
  Remove(key);
  if (!instance) return;
  T* raw = instance.get();
  Adopt(key, raw, std::make_unique<Holder<T>>(std::move(instance)));
}

}  // namespace tenfold
