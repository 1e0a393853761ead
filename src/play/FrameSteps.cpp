/*
 * Runs one frame's work for the managers and the scene in a fixed order, split into an update and
 * a late update.
 */
#include "play/FrameSteps.h"

#include "board/MapBase.h"
#include "board/Map_Tutorial.h"
#include "engine/scene/Scene.h"
#include "play/BoomSelectHandler.h"
#include "play/ClearableManager.h"
#include "play/GuideManager.h"
#include "play/LevelManager.h"
#include "play/NoTouchHandler.h"
#include "play/SelectHandler.h"
#include "ui/kit/LoadingManager.h"
#include "ui/kit/UIManager.h"

namespace tenfold::FrameSteps {

void Update(Scene& scene, float dt) {
  const Input& input = scene.GetInput();
  SelectHandler::Instance().Update(input);
  BoomSelectHandler::Instance().Update(input);
  UpdateBoards();
  // After input and the boards, so a change either made this frame is already in the ChangeCount
  // it compares.
  ClearableManager::Instance().Update();
  NoTouchHandler::Instance().Update(input, dt);
  if (LoadingManager* loading = LoadingManager::FindInstance()) loading->Update(dt);
  UIManager::Instance().Update();
  scene.Update(dt);
}

void LateUpdate(Scene& scene, float dt) {
  scene.Tweens().Update(dt);
  scene.LateUpdate(dt);
  // Last, so it works from the positions that the tweens and the scene's late step leave for this
  // frame.
  BoomSelectHandler::Instance().LateUpdate();
}

void UpdateBoards() {
  for (MapBase* map : LevelManager::Instance().Boards()) map->Update();
  if (GuideManager* guide = GuideManager::FindInstance())
    if (MapBase* tutorial = guide->TutorialMap()) tutorial->Update();
}

}  // namespace tenfold::FrameSteps
