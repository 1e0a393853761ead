/*
 * Keeps idle nodes parked under an inactive holder and hands them out on request. Both Create
 * methods store a source, a node or a loaded template, and fill mPool through MakeCopy, which
 * Spawn also uses when it needs a new object. Spawn and Recycle move nodes between the pool and
 * the scene.
 */
#include "engine/scene/GameObjPool.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace tenfold {

// Looks the holder up by path on each call and makes whatever is absent, so pools in the same
// scene share it.
Node& GameObjPool::PoolContainer(Scene& scene) {
  Node* root = scene.Find("/GameObjPool");
  if (!root) root = &scene.CreateRoot("GameObjPool");
  Node* holder = root->Find("Container");
  if (!holder) {
    holder = &root->CreateChild("Container");
    holder->SetActive(false);
  }
  return *holder;
}

Node* GameObjPool::MakeCopy() {
  Node& holder = PoolContainer(_scene);
  if (Node* t = mTemplete.Get()) {
    Node& copy = holder.AddChild(t->Clone());
    // The copy's own flag is switched on here, yet it stays hidden while its parent, the holder,
    // is inactive.
    copy.SetActive(true);
    return &copy;
  }
  if (_resource) {
    Node& copy = _resource->Instantiate(holder);
    copy.SetActive(true);
    return &copy;
  }
  Log::Write(LogLevel::Error, "GameObjPool: no template to copy");
  return nullptr;
}

void GameObjPool::CreateFromTemplete(Node& templete, int maxCount, bool existing, bool alwaysKeepTemplete) {
  mMaxCount = maxCount;
  Node& holder = PoolContainer(_scene);
  Node* t = &templete;
  // A node of another scene is cloned even when existing is true.
  if (!existing || templete.GetScene() != &_scene) t = &holder.AddChild(templete.Clone());
  mTemplete = t;
  if (!alwaysKeepTemplete) {
    t->SetParent(&holder, false);
    mPool.emplace_back(t);
  }
  // With maxCount 3 a pooled template leaves two copies to make, a kept one three. A failed copy
  // must break, or the loop would not end.
  while (static_cast<int>(mPool.size()) < mMaxCount) {
    Node* copy = MakeCopy();
    if (!copy) break;
    mPool.emplace_back(copy);
  }
}

void GameObjPool::CreateFromResourceObj(TemplatePtr templete, int maxCount) {
  mMaxCount = maxCount;
  _resource = std::move(templete);
  // Cleared because MakeCopy prefers a node template to the resource.
  mTemplete = NodeHandle();
  while (static_cast<int>(mPool.size()) < mMaxCount) {
    Node* copy = MakeCopy();
    if (!copy) break;
    mPool.emplace_back(copy);
  }
}

Node* GameObjPool::Spawn(bool createIfEmpty) {
  Node* obj = nullptr;
  if (mPool.empty()) {
    obj = MakeCopy();
  } else {
    // The last object parked is the first one out.
    obj = mPool.back().Get();
    mPool.pop_back();
    if (!obj && createIfEmpty) obj = MakeCopy();
  }
  if (!obj) return nullptr;
  ++mSpawnedCount;
  obj->SetParent(nullptr, false);
  return obj;
}

bool GameObjPool::Recycle(Node* obj) {
  if (!obj || obj->IsDestroyed()) return false;
  --mSpawnedCount;
  // The pool never refuses an object; it grows its target instead.
  if (mMaxCount > 0 && static_cast<int>(mPool.size()) >= mMaxCount) ++mMaxCount;
  obj->SetParent(&PoolContainer(_scene), false);
  obj->Transform().anchoredPosition = {-10000.f, 0.f};
  mPool.emplace_back(obj);
  return true;
}

void GameObjPool::CleanPool() {
  // Handles to nodes already destroyed yield null and are skipped.
  for (NodeHandle& h : mPool)
    if (Node* n = h.Get()) n->Destroy();
  mPool.clear();
}

}  // namespace tenfold
