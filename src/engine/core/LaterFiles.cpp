/*
 * Keeps one shared state: the prefixes still expected and the callbacks waiting for them. Expect()
 * fills the prefixes, WhenArrived() queues callbacks, and Arrived() empties both before it runs
 * the callbacks.
 */
#include "engine/core/LaterFiles.h"

#include <algorithm>
#include <utility>

namespace tenfold {
namespace LaterFiles {
namespace {

struct State {
  std::vector<std::string> prefixes;
  std::vector<std::pair<const void*, std::function<void()>>> listeners;
};

State& Shared() {
  static State state;
  return state;
}

}  // namespace

void Expect(std::vector<std::string> prefixes) {
  // Every path starts with the empty string, so an empty prefix left in would make Coming() true
  // for all.
  std::erase_if(prefixes, [](const std::string& p) { return p.empty(); });
  Shared().prefixes = std::move(prefixes);
}

bool Pending() {
  return !Shared().prefixes.empty();
}

bool Coming(std::string_view resPath) {
  const auto& prefixes = Shared().prefixes;
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [resPath](const std::string& p) { return resPath.starts_with(p); });
}

void Arrived() {
  State& state = Shared();
  // Cleared before the listeners run, so Pending() is already false when the first one is called.
  state.prefixes.clear();
  // Taken first: a listener may add or forget listeners.
  auto told = std::move(state.listeners);
  state.listeners.clear();
  for (auto& [owner, listener] : told) listener();
}

void WhenArrived(const void* owner, std::function<void()> listener) {
  // Registering again moves the owner to the end of the calling order.
  Forget(owner);
  Shared().listeners.emplace_back(owner, std::move(listener));
}

void Forget(const void* owner) {
  std::erase_if(Shared().listeners, [owner](const auto& l) { return l.first == owner; });
}

}  // namespace LaterFiles
}  // namespace tenfold
