/*
 * Drives opacity and both input flags from one switch, so a hidden group cannot keep catching
 * touches.
 */
#include "uikit/CommonFunction_Canvas.h"

#include "engine/scene/Group.h"

namespace tenfold::CommonFunction {

void SetCanvasGroupEnable(Group* group, bool on) {
  if (!group) return;
  group->alpha = on ? 1.f : 0.f;
  group->interactable = on;
  group->blocksRaycasts = on;
}

}  // namespace tenfold::CommonFunction
