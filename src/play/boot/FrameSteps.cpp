#include "play/boot/FrameSteps.h"

#include "board/MapBase.h"
#include "board/Map_Tutorial.h"
#include "engine/scene/Scene.h"
#include "play/boot/KeyNavigation.h"
#include "play/game/ClearableManager.h"
#include "play/game/LevelManager.h"
#include "play/guide/GuideManager.h"
#include "play/input/NoTouchHandler.h"
#include "play/input/SelectHandler.h"
#include "play/presentation/BoomSelectHandler.h"
#include "uikit/LoadingManager.h"
#include "uikit/UIManager.h"

namespace tenfold::FrameSteps {

void Update(Scene& scene, float dt) {
  const Input& input = scene.GetInput();
  // Before the selection's step, which classifies the cursor's tap.
  KeyNavigation::Update(scene);
  SelectHandler::Instance().Update(input);
  BoomSelectHandler::Instance().Update(input);
  UpdateBoards();
  ClearableManager::Instance().Update();
  NoTouchHandler::Instance().Update(input, dt);
  if (LoadingManager* loading = LoadingManager::FindInstance()) loading->Update(dt);
  UIManager::Instance().Update();
  scene.Update(dt);
}

void LateUpdate(Scene& scene, float dt) {
  scene.Tweens().Update(dt);
  scene.LateUpdate(dt);
  BoomSelectHandler::Instance().LateUpdate();
  KeyNavigation::LateUpdate();
}

void UpdateBoards() {
  for (MapBase* map : LevelManager::Instance().Boards())
    if (map) map->Update();
  if (GuideManager* guide = GuideManager::FindInstance())
    if (MapBase* tutorial = guide->TutorialMap()) tutorial->Update();
}

}  // namespace tenfold::FrameSteps
