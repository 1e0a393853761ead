#include "foundation/ObjectPool.h"

namespace tenfold {

ObjectPoolState::~ObjectPoolState() {
  // Newest type first, mirroring the managers' teardown.
  while (!_order.empty()) _order.pop_back();
  _byType.clear();
}

void ObjectPoolState::DropAllIdle() {
  for (auto& pool : _order) pool->DropIdle();
}

void ObjectPool::Clear() {
  ObjectPoolState& s = State();
  std::lock_guard lock(s.lockObject);
  s.DropAllIdle();
}

}  // namespace tenfold
