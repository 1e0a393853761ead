#pragma once
// GameObjPool: a pool of whole nodes copied from a template, parked in the
// hidden holder "/GameObjPool/Container" (an inactive child of the scene root
// "GameObjPool", made on first use).
//
// CreateFromTemplete(t, maxCount, existing, alwaysKeepTemplete): a template
// that is not a live scene node (existing false) is first copied into the
// holder and the copy serves as template; unless alwaysKeepTemplete, the
// template itself becomes the first idle object; then copies (active) fill
// the pool up to maxCount. CreateFromResourceObj does the same from a loaded
// Template. Spawn(createIfEmpty) pops an idle object (or copies one; an idle
// object destroyed meanwhile is replaced by a copy when createIfEmpty) and
// makes it a scene root; Recycle parks it in the holder at (-10000, 0) and
// never refuses: a full pool raises its target size. CleanPool destroys the
// idle objects.
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace tenfold {

class Scene;

class GameObjPool {
 public:
  explicit GameObjPool(Scene& scene) : _scene(scene) {}

  static Node& PoolContainer(Scene& scene);

  void CreateFromTemplete(Node& templete, int maxCount, bool existing = true,
                          bool alwaysKeepTemplete = false);
  void CreateFromResourceObj(TemplatePtr templete, int maxCount);
  Node* Spawn(bool createIfEmpty = true);
  bool Recycle(Node* obj);
  void CleanPool();

  int mMaxCount = 0;
  int mSpawnedCount = 0;
  size_t IdleCount() const { return mPool.size(); }
  Node* Templete() const { return mTemplete.Get(); }

 private:
  Node* MakeCopy();

  Scene& _scene;
  std::vector<NodeHandle> mPool;
  NodeHandle mTemplete;
  TemplatePtr _resource;
};

}  // namespace tenfold
