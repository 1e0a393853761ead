#pragma once
// One frame of the game without a window, for the play and screen fixtures:
// the game's order (scheduler, the managers' steps, tweens, late steps), with
// the manual clock stepped first and the pointer input's per-frame state reset
// last, as the app's frame does around drawing. Header-only: only test
// programs that link the play layer include it.

#include "engine/core/Clock.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "foundation/Scheduler.h"
#include "play/boot/FrameSteps.h"

namespace tenfold {

inline void StepHeadlessFrame(ManualClock& clock, Scene& scene, float dt) {
  clock.Step(dt);
  scene.Events().time = static_cast<float>(clock.Time());
  Scheduler::Instance().Update();
  FrameSteps::Update(scene, dt);
  FrameSteps::LateUpdate(scene, dt);
  scene.ReapDestroyed();
  scene.GetInput().BeginFrame();
}

}  // namespace tenfold
