/*
 * Plays a looping two-tap gesture from one clock. Play stores the end points and restarts the
 * clock, Update advances and wraps it, and Apply turns the time into position, scale and alpha.
 * The pose follows from the time and the stored path alone, so nothing builds up from frame to
 * frame.
 */
#include "play/presentation/GuideFinger.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Group.h"
#include "engine/scene/Node.h"

namespace tenfold {

namespace {

bool EndsWith(const std::string& s, const char* tail) {
  const std::string t(tail);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

float Smooth(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}

// One cycle, in seconds: fade in at the first cell, press, travel, press at
// the second cell, fade out, pause.
constexpr float kFadeIn = 0.2f;
constexpr float kPress1 = 0.5f;
constexpr float kTravel = 1.2f;
constexpr float kPress2 = 1.5f;
constexpr float kFadeOut = 1.75f;
constexpr float kPressScale = 0.82f;

}  // namespace

void GuideFinger::Awake() {
  if (!GetNode().GetComponent<Group>()) GetNode().AddComponent<Group>();
  Group* group = GetNode().GetComponent<Group>();
  group->blocksRaycasts = false;  // the finger never takes the taps it points at
  // Play sets _playing before it activates the node, so an Awake that runs after Play leaves the
  // finger visible.
  if (!_playing) GetNode().SetActive(false);
}

void GuideFinger::Play(const std::string& anim, Vec2 fromWorld, Vec2 toWorld) {
  _anim = anim;
  _arc = !(EndsWith(anim, "_Row") || EndsWith(anim, "_Column"));
  // The fingertip (the pivot) is placed through the anchored position.
  _from = GetNode().AnchoredPositionForWorld(fromWorld) + tipOffset;
  _to = GetNode().AnchoredPositionForWorld(toWorld) + tipOffset;
  _time = 0.f;
  _playing = true;
  GetNode().SetActive(true);
  GetNode().SetAsLastSibling();
  Apply();
}

void GuideFinger::Hide() {
  _playing = false;
  GetNode().SetActive(false);
}

void GuideFinger::Update(float dt) {
  if (!_playing) return;
  // The remainder is kept when the cycle wraps: 1.9 s plus a frame of 0.3 s goes on at 0.2 s.
  _time = std::fmod(_time + dt, kCycle);
  Apply();
}

Vec2 GuideFinger::PathAt(float u) const {
  Vec2 p{_from.x + (_to.x - _from.x) * u, _from.y + (_to.y - _from.y) * u};
  // The term 4u(1 - u) is 0 at both cells and 1 at u = 0.5, so the arc peaks arcHeight above the
  // middle of the line.
  if (_arc) p.y += arcHeight * 4.f * u * (1.f - u);
  return p;
}

void GuideFinger::Apply() {
  const float t = _time;
  float alpha = 1.f;
  float scale = 1.f;
  float u = 0.f;
  if (t < kFadeIn) {
    alpha = t / kFadeIn;
  } else if (t < kPress1) {
    // Half a sine wave: the scale dips from 1 to 0.82 at 0.35 s and is back at 1 at 0.5 s, so
    // travel starts without a jump in size.
    scale = 1.f - (1.f - kPressScale) * std::sin((t - kFadeIn) / (kPress1 - kFadeIn) * 3.14159265f);
  } else if (t < kTravel) {
    u = Smooth((t - kPress1) / (kTravel - kPress1));
  } else if (t < kPress2) {
    u = 1.f;
    scale = 1.f - (1.f - kPressScale) * std::sin((t - kTravel) / (kPress2 - kTravel) * 3.14159265f);
  } else if (t < kFadeOut) {
    u = 1.f;
    alpha = 1.f - (t - kPress2) / (kFadeOut - kPress2);
  } else {
    u = 1.f;
    alpha = 0.f;
  }
  RectTransform& rect = GetNode().Transform();
  rect.anchoredPosition = PathAt(u);
  rect.localScale = {scale, scale};
  if (Group* group = GetNode().GetComponent<Group>()) group->alpha = alpha;
}

}  // namespace tenfold
