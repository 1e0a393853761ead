#include "play/boot/FrameSteps.h"

#include <utility>

#include "board/MapBase.h"
#include "board/Map_Tutorial.h"
#include "engine/scene/Scene.h"
#include "play/boot/KeyNavigation.h"
#include "play/game/ClearableManager.h"
#include "play/game/LevelManager.h"
#include "play/game/ShortestWayManager.h"
#include "play/guide/GuideManager.h"
#include "play/input/NoTouchHandler.h"
#include "play/input/SelectHandler.h"
#include "play/presentation/BoomSelectHandler.h"
#include "play/presentation/CellCursor.h"
#include "uikit/KeyFocus.h"
#include "uikit/LoadingManager.h"
#include "uikit/UIManager.h"

namespace tenfold::FrameSteps {

// Each manager's step that has work in hand tells the scene that anything
// may have changed (the frame is then drawn); at rest none has, and the
// scene's behaviours and tweens say for themselves what they moved.
void Update(Scene& scene, float dt) {
  const Input& input = scene.GetInput();
  bool busy = false;
  // Before the selection's step, which classifies the cursor's tap. Its keys
  // come as events or script steps, which say themselves that they came.
  KeyNavigation::Update(scene);
  SelectHandler& select = SelectHandler::Instance();
  busy = busy || (select.IsEnable() && select.PointerState() != ESelectState::Up);
  select.Update(input);
  BoomSelectHandler& boom = BoomSelectHandler::Instance();
  busy = busy || boom.IsEnable();
  boom.Update(input);
  busy = UpdateBoards() || busy;
  ClearableManager& clearable = ClearableManager::Instance();
  const auto verdict = std::pair(clearable.State(), clearable.AddsNeeded());
  clearable.Update();
  busy = busy || verdict != std::pair(clearable.State(), clearable.AddsNeeded());
  busy = ShortestWayManager::Instance().Update() || busy;
  busy = NoTouchHandler::Instance().Update(input, dt) || busy;
  if (LoadingManager* loading = LoadingManager::FindInstance()) {
    busy = busy || loading->IsLoading();
    loading->Update(dt);
  }
  UIManager& ui = UIManager::Instance();
  busy = busy || ui.HasFrameWork();
  ui.Update();
  if (busy) scene.MarkChanged();
  scene.Update(dt);
}

void LateUpdate(Scene& scene, float dt) {
  scene.Tweens().Update(dt);
  scene.LateUpdate(dt);
  BoomSelectHandler& boom = BoomSelectHandler::Instance();
  // The cursor's and the focus's marks follow their targets wherever those
  // moved: while one shows, the frame may have changed anywhere.
  if (boom.IsEnable() || CellCursor::Instance().Visible() || KeyFocus::Instance().Focused()) scene.MarkChanged();
  boom.LateUpdate();
  KeyNavigation::LateUpdate();
}

bool UpdateBoards() {
  bool worked = false;
  auto update = [&worked](MapBase& map) {
    worked = worked || map.HasFrameWork();
    map.Update();
  };
  for (MapBase* map : LevelManager::Instance().Boards())
    if (map) update(*map);
  if (GuideManager* guide = GuideManager::FindInstance())
    if (MapBase* tutorial = guide->TutorialMap()) update(*tutorial);
  return worked;
}

}  // namespace tenfold::FrameSteps
