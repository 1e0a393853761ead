#pragma once
// The argument list a caller hands to a screen when showing it. Callers pass
// whatever the screen expects (an int, a prop type, a callback, a pointer to
// a board ...), so the list holds std::any values; a screen reads them with
// UIArg::Get, which checks the type instead of trusting the caller.
//
//   UIManager::Instance().ShowGameUI("GameWinUI", {std::any(EGameMode::Classic), std::any(1200)});
//   EGameMode mode = UIArg::Get(args, 0, EGameMode::Classic);
//
// Pass std::string, not a C string: a text literal would be stored as const char*.
#include <any>
#include <cstddef>
#include <vector>

namespace tenfold {

using UIArgs = std::vector<std::any>;

namespace UIArg {

// The value at `index` when it is there and holds exactly a T, else nullptr.
template <class T>
const T* Find(const UIArgs& args, std::size_t index) {
  if (index >= args.size()) return nullptr;
  return std::any_cast<T>(&args[index]);
}

// The value at `index`, or `fallback` when it is missing or of another type.
template <class T>
T Get(const UIArgs& args, std::size_t index, T fallback) {
  const T* value = Find<T>(args, index);
  return value ? *value : fallback;
}

inline bool Has(const UIArgs& args, std::size_t index) {
  return index < args.size() && args[index].has_value();
}

}  // namespace UIArg
}  // namespace tenfold
