/*
 * Blocks touches by switching its own node on and off, so the node's active state is what tells
 * whether it blocks. Both switches kill the pending timer first, so an old delay cannot end a
 * newer block early.
 */
#include "play/presentation/FullScreenMask.h"

#include "board/seams/BoardSeams.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace tenfold {

void FullScreenMask::Awake() {
  GetNode().SetActive(false);
  BoardSeams::Get().SetFullScreenMask(this);
  _installed = true;
}

void FullScreenMask::OnDestroy() {
  if (_timer) _timer->Kill();
  if (!_installed) return;
  _installed = false;
  BoardSeams* seams = BoardSeams::FindInstance();
  // A mask installed after this one keeps its place in the seam.
  if (seams && &seams->FullScreenMask() == this) seams->SetFullScreenMask(nullptr);
}

void FullScreenMask::SetEnable(float seconds) {
  if (_timer) _timer->Kill();
  _timer.reset();
  GetNode().SetActive(true);
  GetNode().SetAsLastSibling();
  Scene* scene = GetNode().GetScene();
  if (seconds > 0.f && scene)
    _timer = scene->Tweens().Delay(
        seconds, [this] { SetDisable(); }, &GetNode());
}

void FullScreenMask::SetDisable() {
  if (_timer) _timer->Kill();
  _timer.reset();
  GetNode().SetActive(false);
}

bool FullScreenMask::IsBlocking() const {
  return GetNode().ActiveInHierarchy();
}

}  // namespace tenfold
