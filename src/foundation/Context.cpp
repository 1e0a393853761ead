#include "foundation/Context.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/SettingsStore.h"
#include "foundation/MessageCenter.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

namespace {
Context* g_current = nullptr;
}

Context::Context(ISettingsStore& store, IClock& clock)
    : _store(&store),
      _clock(&clock),
      _random(std::make_unique<Random>(Random::SystemSeed())),
      _messages(std::make_unique<MessageCenterState>()),
      _pools(std::make_unique<ObjectPoolState>()),
      _previous(g_current) {
  g_current = this;
}

Context::~Context() {
  // Managers go first, newest first, while this context is still current:
  // their destructors may remove listeners, give pooled objects back or even
  // reach other managers. The message center and the pools go last.
  DestroyManagers();
  _messages.reset();
  _pools.reset();

  if (g_current == this) {
    g_current = _previous;
  } else {
    // Destroyed out of order: unlink from the chain of contexts.
    for (Context* c = g_current; c; c = c->_previous) {
      if (c->_previous == this) {
        c->_previous = _previous;
        break;
      }
    }
  }
}

Context& Context::Current() {
  if (!g_current) throw std::logic_error("no tenfold::Context is alive");
  return *g_current;
}

bool Context::HasCurrent() {
  return g_current != nullptr;
}

void Context::ReseedGlobalRandom(uint32_t seed) {
  _random = std::make_unique<Random>(seed);
}

void* Context::FindRaw(const void* key) const {
  auto it = _byType.find(key);
  return it == _byType.end() ? nullptr : it->second;
}

void Context::BeginCreate(const void* key) {
  if (std::find(_constructing.begin(), _constructing.end(), key) != _constructing.end()) {
    throw std::logic_error("a manager reached its own Instance() while being constructed");
  }
  _constructing.push_back(key);
}

void Context::EndCreate(const void* key) {
  auto it = std::find(_constructing.begin(), _constructing.end(), key);
  if (it != _constructing.end()) _constructing.erase(it);
}

void Context::Adopt(const void* key, void* object, std::unique_ptr<HolderBase> holder) {
  _byType[key] = object;
  _order.push_back(Entry{key, std::move(holder)});
}

void Context::Remove(const void* key) {
  auto it = std::find_if(_order.begin(), _order.end(), [&](const Entry& e) { return e.key == key; });
  if (it == _order.end()) return;
  std::unique_ptr<HolderBase> doomed = std::move(it->holder);
  _order.erase(it);
  _byType.erase(key);
  doomed.reset();
}

void Context::DestroyManagers() {
  // A destructor may create another manager; the loop takes care of it too.
  while (!_order.empty()) {
    Entry last = std::move(_order.back());
    _order.pop_back();
    _byType.erase(last.key);
    last.holder.reset();
  }
}

}  // namespace tenfold
