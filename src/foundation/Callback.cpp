/*
 * Keeps two process-wide name tables, each behind its own mutex. Entries are never erased and
 * rehashing does not move them, so the returned references stay valid after the lock is released.
 */
#include "foundation/Callback.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

namespace tenfold::detail {

namespace {

// __cxa_demangle allocates its result with malloc, so it must go back through free.
struct FreeDeleter {
  void operator()(char* p) const { std::free(p); }
};

std::string Demangle(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, FreeDeleter> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status));
  return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

}  // namespace

const std::string& DemangledName(const std::type_info& type) {
  static std::mutex mutex;
  static std::unordered_map<std::type_index, std::string> names;
  std::lock_guard lock(mutex);
  auto it = names.find(std::type_index(type));
  if (it == names.end()) it = names.emplace(std::type_index(type), Demangle(type.name())).first;
  return it->second;
}

const std::string& InternName(std::string_view name) {
  static std::mutex mutex;
  static std::unordered_set<std::string> names;
  std::lock_guard lock(mutex);
  // For a known name, emplace returns the existing element.
  return *names.emplace(name).first;
}

}  // namespace tenfold::detail
