#pragma once
// A unique address per type, used as a cheap type identity for the
// type-erased registries of the context (singletons, pools, listeners).
// It needs no RTTI and stays stable for the whole process.

namespace tenfold::detail {

template <class T>
struct TypeKeyTag {
  static constexpr char id = 0;
};

template <class T>
constexpr const void* TypeKey() {
  return &TypeKeyTag<T>::id;
}

}  // namespace tenfold::detail
