#pragma once
// SceneHolder: where the game's managers find the scene they work in. The
// application installs its scene (Set); until it does, or after Set(nullptr),
// the holder makes and owns an empty scene of its own, so tests and tools can
// start from nothing. The installed scene must outlive its installation.
#include <memory>

#include "engine/scene/Scene.h"
#include "foundation/Singleton.h"

namespace tenfold {

class SceneHolder : public Singleton<SceneHolder> {
 public:
  SceneHolder();
  ~SceneHolder() override;

  Scene& Current();
  void Set(Scene* scene) { _installed = scene; }
  bool HasInstalled() const { return _installed != nullptr; }

 private:
  Scene* _installed = nullptr;
  std::unique_ptr<Scene> _own;
};

}  // namespace tenfold
