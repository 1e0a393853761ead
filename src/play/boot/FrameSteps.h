#pragma once
// FrameSteps: the managers' per-frame work in the game's one fixed order, so
// the app's frame and every headless test drive the game the same way.
//
//   Update      the keyboard navigation (cursor and button focus), then
//               selection input (the merge, then the bomb's aiming), the
//               boards' coalesced save, the "still clearable?" search (after
//               the boards, so it sees this frame's moves), the no-touch
//               timer, the loading countdown, the screens' close
//               notifications, then the scene's own behaviours;
//   LateUpdate  tweens, the scene's late step (scroll inertia), then what
//               follows the moved views (the bomb's marker, the
//               keyboard cursor's and focus's marks).
//
// The caller runs input and the scheduler before Update, and draws after
// LateUpdate. A step with work in hand tells the scene that anything may
// have changed (Scene::MarkChanged); a frame where none has, and the scene's
// behaviours and tweens moved nothing, is left undrawn.

namespace tenfold {

class Scene;

namespace FrameSteps {

void Update(Scene& scene, float dt);
void LateUpdate(Scene& scene, float dt);
// Each bound board (the daily one too) saves itself at most once per frame;
// boards shared by several modes are stepped once. True when one had work.
bool UpdateBoards();

}  // namespace FrameSteps
}  // namespace tenfold
