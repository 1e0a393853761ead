/*
 * Subscribes to the game-start event on waking and, when it fires, lays the mask over the current
 * mode's grid, so a change of mode is picked up at the next start.
 */
#include "play/presentation/SetMaskByMap.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "foundation/Callback.h"
#include "foundation/MDebug.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"

namespace tenfold {

void SetMaskByMap::Awake() {
  GameManager::Instance().OnGameStart.Add(MAKE_CALLBACK(this, &SetMaskByMap::OnGameStart));
  _listening = true;
}

void SetMaskByMap::OnDestroy() {
  if (!_listening) return;
  _listening = false;
  // The controller may be gone before this component, so it is looked up with a null check.
  if (GameManager* game = GameManager::FindInstance())
    game->OnGameStart.Remove(MAKE_CALLBACK(this, &SetMaskByMap::OnGameStart));
}

void SetMaskByMap::OnGameStart() {
  Scene* scene = GetNode().GetScene();
  if (!scene) return;
  const bool survival = LevelManager::Instance().GameMode == EGameMode::Survival;
  Node* grid = scene->Find(survival ? _mapSurvivalGrid : _mapEndlessGrid);
  if (!grid) {
    MDebug::LogError("[SetMaskByMap] no board grid at " + (survival ? _mapSurvivalGrid : _mapEndlessGrid));
    return;
  }
  RectTransform& mask = GetNode().Transform();
  mask.anchoredPosition = grid->Transform().anchoredPosition;
  Vec2 size = grid->Size();
  // The survival grid is drawn scaled: 600 wide at scale 0.9 needs a mask 540 wide.
  if (survival) size = Vec2::Scale(size, grid->Transform().localScale);
  mask.SetSizeWithCurrentAnchors(size, GetNode().ParentRect().Size());
}

}  // namespace tenfold
