#pragma once
// ObjectPool: the per-Context pool of plain objects keyed by type. Board
// commands, cells and cell lists come from here and go back when dropped, so
// steady play allocates nothing.
//
// The pool owns every object it ever made: a pointer from Spawn stays valid
// until the Context dies, and nothing leaks. It does not reset objects by
// itself; a type's recycle action (the first one registered wins) runs on each
// object given back. Clear() frees the idle objects and keeps the actions.
// Spawn, Recycle and Clear take the pool's lock.
//
// Giving back a null pointer does nothing. Giving back an object twice, or one
// the pool never made, is refused with an error line: either would later hand
// the same object to two owners, or a dead one to a new owner.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/Context.h"
#include "foundation/MDebug.h"
#include "foundation/TypeKey.h"

namespace tenfold {

namespace detail {

struct TypePoolBase {
  virtual ~TypePoolBase() = default;
  virtual void DropIdle() = 0;
};

template <class T>
struct TypePool final : TypePoolBase {
  struct Slot {
    std::unique_ptr<T> object;
    bool idle = false;
  };
  std::unordered_map<T*, Slot> owned;
  std::vector<T*> idle;  // top at the back
  std::function<void(T&)> recycleAction;

  void DropIdle() override {
    std::vector<T*> drop;
    drop.swap(idle);
    for (T* p : drop) owned.erase(p);
  }
  ~TypePool() override {
    idle.clear();
    owned.clear();
  }
};

}  // namespace detail

class ObjectPoolState {
 public:
  ObjectPoolState() = default;
  ~ObjectPoolState();
  ObjectPoolState(const ObjectPoolState&) = delete;
  ObjectPoolState& operator=(const ObjectPoolState&) = delete;

  // Recursive: a recycle action may give back the objects the recycled one holds.
  std::recursive_mutex lockObject;

  template <class T>
  detail::TypePool<T>& PoolOf() {
    const void* key = detail::TypeKey<T>();
    auto it = _byType.find(key);
    if (it != _byType.end()) return static_cast<detail::TypePool<T>&>(*it->second);
    auto pool = std::make_unique<detail::TypePool<T>>();
    detail::TypePool<T>& ref = *pool;
    _byType.emplace(key, pool.get());
    _order.push_back(std::move(pool));
    return ref;
  }

  void DropAllIdle();

 private:
  std::unordered_map<const void*, detail::TypePoolBase*> _byType;
  std::vector<std::unique_ptr<detail::TypePoolBase>> _order;  // creation order
};

class ObjectPool {
 public:
  ObjectPool() = delete;

  template <class T>
  static T* Spawn() {
    ObjectPoolState& s = State();
    std::lock_guard lock(s.lockObject);
    detail::TypePool<T>& pool = s.PoolOf<T>();
    if (!pool.idle.empty()) {
      T* obj = pool.idle.back();
      pool.idle.pop_back();
      pool.owned[obj].idle = false;
      return obj;
    }
    std::unique_ptr<T> made = CreateInstance<T>();
    T* obj = made.get();
    pool.owned.emplace(obj, typename detail::TypePool<T>::Slot{std::move(made), false});
    return obj;
  }

  template <class T>
  static void Recycle(T* obj) {
    if (!obj) return;
    ObjectPoolState& s = State();
    std::lock_guard lock(s.lockObject);
    detail::TypePool<T>& pool = s.PoolOf<T>();
    auto it = pool.owned.find(obj);
    if (it == pool.owned.end()) {
      MDebug::LogError("ObjectPool: refused to take back an object it did not make, type " +
                       detail::DemangledName(typeid(T)));
      return;
    }
    if (it->second.idle) {
      MDebug::LogError("ObjectPool: refused an object given back twice, type " +
                       detail::DemangledName(typeid(T)));
      return;
    }
    if (pool.recycleAction) pool.recycleAction(*obj);
    it->second.idle = true;
    pool.idle.push_back(obj);
  }

  // Registers the action run on each T given back; the first registration stays.
  template <class T>
  static void SetRecycleAction(std::function<void(T&)> action) {
    ObjectPoolState& s = State();
    std::lock_guard lock(s.lockObject);
    detail::TypePool<T>& pool = s.PoolOf<T>();
    if (!pool.recycleAction) pool.recycleAction = std::move(action);
  }

  // Frees every idle object of every type; handed-out objects and actions stay.
  static void Clear();

  template <class T>
  static std::unique_ptr<T> CreateInstance() {
    return std::make_unique<T>();
  }

  template <class T>
  static std::size_t IdleCount() {
    ObjectPoolState& s = State();
    std::lock_guard lock(s.lockObject);
    return s.PoolOf<T>().idle.size();
  }
  template <class T>
  static std::size_t CreatedCount() {
    ObjectPoolState& s = State();
    std::lock_guard lock(s.lockObject);
    return s.PoolOf<T>().owned.size();
  }

 private:
  static ObjectPoolState& State() { return Context::Current().Pools(); }
};

}  // namespace tenfold
