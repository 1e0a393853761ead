/*
 * Blocks touches by switching its own node on and off, with a one-shot timer for timed blocks.
 * Awake puts the mask in a slot of the current Context, and OnDestroy takes it out again. Enabling
 * and disabling both kill the pending timer first, so an old one cannot end a later block early.
 */
#include "play/presentation/FullScreenMask.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "foundation/Context.h"

namespace tenfold {

namespace {
struct InstalledMask {
  FullScreenMask* mask = nullptr;
};
}  // namespace

FullScreenMask* FullScreenMask::Current() {
  return Context::HasCurrent() ? Context::Current().Get<InstalledMask>().mask : nullptr;
}

void FullScreenMask::Awake() {
  GetNode().SetActive(false);
  Context::Current().Get<InstalledMask>().mask = this;
  _installed = true;
}

void FullScreenMask::OnDestroy() {
  if (_timer) _timer->Kill();
  if (!_installed) return;
  _installed = false;
  if (Context::HasCurrent()) {
    FullScreenMask*& current = Context::Current().Get<InstalledMask>().mask;
    // Another mask may have taken the slot since; only the mask still in it clears it.
    if (current == this) current = nullptr;
  }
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
