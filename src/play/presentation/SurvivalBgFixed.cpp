/*
 * Measures the grid background on the first late update and sets the frame's height from it, once.
 */
#include "play/presentation/SurvivalBgFixed.h"

#include <algorithm>

#include "foundation/MDebug.h"

namespace tenfold {

void SurvivalBgFixed::OnCloned(const CloneMap& map) {
  Img_BG = Remap(map, Img_BG);
  Img_GridBG = Remap(map, Img_GridBG);
  RTrans_Parent = Remap(map, RTrans_Parent);
}

void SurvivalBgFixed::LateUpdate(float) {
  if (_fixed) return;
  Fix();
  Changed();
}

void SurvivalBgFixed::Fix() {
  // Set before the checks, so a missing node is reported once and not on later frames.
  _fixed = true;
  Node* frame = Img_BG.Get();
  Node* gridBg = Img_GridBG.Get();
  Node* space = RTrans_Parent ? RTrans_Parent.Get() : &GetNode();
  if (!frame || !gridBg) {
    MDebug::LogError("[SurvivalBgFixed] the frame or the grid background is missing");
    return;
  }
  float low = 0.f, high = 0.f;
  bool first = true;
  for (Vec2 corner : gridBg->WorldCorners()) {
    const float y = space->WorldToLocal(corner).y;
    low = first ? y : std::min(low, y);
    high = first ? y : std::max(high, y);
    first = false;
  }
  // Bounds from -500 to 480 give 980 + 27 = 1007; a width delta of 0 keeps the anchors' span.
  frame->Transform().sizeDelta = {0.f, high - low + kFrameMargin};
}

}  // namespace tenfold
