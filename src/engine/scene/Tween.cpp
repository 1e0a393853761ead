/*
 * Moves node placement, opacity, colour and plain floats over time. The TweenManager factories
 * wrap a start-value capture and an apply function in a shared Tweener; Update then calls Step,
 * which waits out the delay, captures once, and maps elapsed time through loop, direction and ease
 * to the value given to apply. Along the way a tween records how far its change reaches, and
 * Update passes that on to the scene if it has one. Killing a single tween merely sets a flag,
 * since callbacks can reach the manager in mid-update; the list is swept at the end of Update.
 */
#include "engine/scene/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Graphic.h"
#include "engine/scene/Group.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"

namespace tenfold {

// The input is clamped but the result is not: the Back eases leave 0..1 on the way. InBack at t =
// 0.5 gives about -0.088, so an apply function must cope with values beyond both ends.
float EaseValue(Ease ease, float t) {
  constexpr float kPi = 3.14159265358979f;
  constexpr float kBack = 1.70158f;
  t = std::clamp(t, 0.f, 1.f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.f - std::cos(t * kPi / 2.f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.f) / 2.f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.f - (1.f - t) * (1.f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.f - std::pow(1.f - t, 3.f);
    case Ease::InBack:
      return (kBack + 1.f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.f;
      return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c2 = kBack * 1.525f;
      return t < 0.5f ? (std::pow(2.f * t, 2.f) * ((c2 + 1.f) * 2.f * t - c2)) / 2.f
                      : (std::pow(2.f * t - 2.f, 2.f) * ((c2 + 1.f) * (t * 2.f - 2.f) + c2) + 2.f) / 2.f;
    }
  }
  return t;
}

Vec2 CatmullRom(const std::vector<Vec2>& pts, float u) {
  if (pts.empty()) return {};
  if (pts.size() == 1) return pts[0];
  const int segments = static_cast<int>(pts.size()) - 1;
  u = std::clamp(u, 0.f, 1.f);
  const float f = u * static_cast<float>(segments);
  // At u = 1 the product equals the segment count, so the index is held at the last segment and t
  // becomes 1. With four points, u = 0.5 gives f = 1.5, which is halfway along segment 1.
  const int i = std::min(static_cast<int>(f), segments - 1);
  const float t = f - static_cast<float>(i);
  const Vec2 p1 = pts[static_cast<size_t>(i)], p2 = pts[static_cast<size_t>(i + 1)];
  const Vec2 p0 = i > 0 ? pts[static_cast<size_t>(i - 1)] : p1;
  const Vec2 p3 = i + 2 <= segments ? pts[static_cast<size_t>(i + 2)] : p2;
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 +
          (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
         0.5f;
}

// ---- Tweener ----

Tweener::Tweener(float duration, NodeHandle target, Capture capture, Apply apply)
    : _duration(std::max(0.f, duration)),
      _target(std::move(target)),
      _hasTarget(static_cast<bool>(_target)),
      _capture(std::move(capture)),
      _apply(std::move(apply)) {}

Tweener& Tweener::SetDelay(float seconds) {
  _delay = std::max(0.f, seconds);
  return *this;
}
Tweener& Tweener::SetEase(Ease ease) {
  _ease = ease;
  return *this;
}
Tweener& Tweener::SetLoops(int loops, LoopType type) {
  // Zero cycles would have no last cycle to end on, so it is raised to one; a negative count runs
  // without end.
  _loops = loops == 0 ? 1 : loops;
  _loopType = type;
  return *this;
}
Tweener& Tweener::OnComplete(std::function<void()> cb) {
  _onComplete = std::move(cb);
  return *this;
}
Tweener& Tweener::OnUpdate(std::function<void()> cb) {
  _onUpdate = std::move(cb);
  return *this;
}
Tweener& Tweener::SetAutoKill(bool autoKill) {
  _autoKill = autoKill;
  return *this;
}
Tweener& Tweener::ChangesOnlyTarget() {
  _onlyTarget = true;
  return *this;
}

void Tweener::ApplyAt(float cycleTime, int cycle) {
  float t = _duration > 0.f ? cycleTime / _duration : 1.f;
  // Odd yoyo cycles reverse the time before easing, so the way back retraces the same curve.
  if (_loopType == LoopType::Yoyo && cycle % 2 == 1) t = 1.f - t;
  // A tween without an apply function, such as a Delay, leaves the touch record alone and causes
  // no redraw by itself.
  if (!_apply) return;
  _apply(EaseValue(_ease, t));
  Touched(_onlyTarget && _hasTarget ? Touch::Target : Touch::Anything);
}

void Tweener::Finish() {
  // The end of the last cycle (a yoyo with an even count ends at the start).
  const int last = _loops < 0 ? 0 : _loops - 1;
  // An endless tween has no last cycle, so completing one lands on the end value of cycle 0. With
  // two yoyo cycles the last index is 1, t turns into 0 and the start value is applied.
  ApplyAt(_duration, last);
  // The flags are set before the callbacks run, so calling Complete from inside one returns at
  // once instead of finishing twice.
  _finished = true;
  if (_autoKill) _killed = true;
  if (_onUpdate) _onUpdate();
  if (_onUpdate || _onComplete) Touched(Touch::Anything);
  auto cb = _onComplete;  // the callback may drop the last reference to this tween
  if (cb) cb();
}

bool Tweener::Step(float dt) {
  if (_killed) return false;
  // Finished with autoKill off: the tween stays in the manager and does nothing until Restart
  // clears the flag.
  if (_finished) return !_killed;
  // Capture and apply hold raw pointers, so a destroyed target has to be noticed here, before
  // either of them runs.
  if (_hasTarget && !_target.Get()) {
    _killed = true;
    return false;
  }
  if (!_started) {
    _waited += dt;
    if (_waited < _delay) return true;
    // Time beyond the delay counts towards the motion. With a delay of 0.5 and two frames of 0.3,
    // the second frame starts the tween 0.1 in.
    dt = _waited - _delay;
    _started = true;
    CaptureOnce();
  }
  _elapsed += dt;
  // A negative total marks an endless tween and keeps it out of the finish test below.
  const float total = _loops < 0 ? -1.f : _duration * static_cast<float>(_loops);
  // A little slack so that frames summing to the duration in float end it.
  if (total >= 0.f && _elapsed >= total - 1e-5f * std::max(1.f, total)) {
    Finish();
    return !_killed;
  }
  // An elapsed time of 5 over a duration of 2 is cycle 2 at time 1. A zero duration is kept out of
  // both the division and fmod.
  const int cycle = _duration > 0.f ? static_cast<int>(_elapsed / _duration) : 0;
  ApplyAt(_duration > 0.f ? std::fmod(_elapsed, _duration) : 0.f, cycle);
  if (_onUpdate) {
    _onUpdate();
    Touched(Touch::Anything);
  }
  return true;
}

void Tweener::Kill(bool complete) {
  if (_killed) return;
  if (complete && !_finished) {
    Complete();
    // Complete alone leaves a tween with autoKill off alive, so the flag is set here as well.
    _killed = true;
    return;
  }
  _killed = true;
}

void Tweener::Complete() {
  if (_killed || _finished) return;
  if (_hasTarget && !_target.Get()) {
    _killed = true;
    return;
  }
  // Skips whatever is left of the delay. The start value is still captured if it has not been,
  // because apply interpolates from it.
  _started = true;
  CaptureOnce();
  Finish();
}

void Tweener::CaptureOnce() {
  // Path's capture inserts the node's position in front of its points, so running it a second time
  // would lengthen the curve.
  if (_captured) return;
  _captured = true;
  if (_capture) _capture();
}

// A tween with a delay goes back to the unstarted state, and Step waits out the whole delay again
// before applying anything.
void Tweener::Restart() {
  if (_killed) return;
  _finished = false;
  _elapsed = 0.f;
  _waited = 0.f;
  // The start values stay those captured the first time.
  if (_delay <= 0.f && _started)
    ApplyAt(0.f, 0);
  else
    _started = false;
}

// ---- TweenManager ----

TweenerPtr TweenManager::Add(TweenerPtr tween) {
  _tweens.push_back(tween);
  return tween;
}

TweenerPtr TweenManager::AddConfined(TweenerPtr tween) {
  tween->ChangesOnlyTarget();
  return Add(std::move(tween));
}

TweenerPtr TweenManager::Move(Node& node, Vec2 to, float duration) {
  // Shared by the two closures: capture writes the start value once the delay is over, and apply
  // reads it on each step.
  auto from = std::make_shared<Vec2>();
  Node* n = &node;
  return AddConfined(std::make_shared<Tweener>(
      duration, NodeHandle(n), [n, from] { *from = n->Transform().anchoredPosition; },
      [n, from, to](float e) { n->Transform().anchoredPosition = Vec2::Lerp(*from, to, e); }));
}

TweenerPtr TweenManager::Path(Node& node, std::vector<Vec2> points, float duration) {
  // Arc-length table so that linear timing means constant speed.
  struct State {
    std::vector<Vec2> pts;
    std::vector<float> lengths;  // cumulative length at sample k
  };
  auto st = std::make_shared<State>();
  st->pts = std::move(points);
  Node* n = &node;
  constexpr int kSamples = 64;
  return AddConfined(std::make_shared<Tweener>(
      duration, NodeHandle(n),
      [n, st] {
        // The node's position becomes the first point, so an empty list of points gives a
        // one-point curve and the node stays where it is.
        st->pts.insert(st->pts.begin(), n->Transform().anchoredPosition);
        st->lengths.assign(1, 0.f);
        Vec2 prev = st->pts.front();
        for (int k = 1; k <= kSamples; ++k) {
          const Vec2 p = CatmullRom(st->pts, static_cast<float>(k) / kSamples);
          st->lengths.push_back(st->lengths.back() + (p - prev).Length());
          prev = p;
        }
      },
      [n, st](float e) {
        const float total = st->lengths.back();
        float u = e;
        // Looks up the curve parameter at which the wanted share of the length is reached. With a
        // total of 200, e = 0.25 wants 50; if samples 10 and 11 lie at 48 and 52, k is 11, frac is
        // 0.5 and u is 10.5 / 64. Values outside 0..1 from a Back ease skip the lookup, and
        // CatmullRom clamps them to the ends of the path.
        if (total > 0.f && e > 0.f && e < 1.f) {
          const float want = e * total;
          const auto it = std::lower_bound(st->lengths.begin(), st->lengths.end(), want);
          const size_t k = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - st->lengths.begin()));
          const float l0 = st->lengths[k - 1], l1 = st->lengths[k];
          // Neighbouring samples at the same spot have equal lengths, which would otherwise divide
          // by zero.
          const float frac = l1 > l0 ? (want - l0) / (l1 - l0) : 0.f;
          u = (static_cast<float>(k - 1) + frac) / kSamples;
        }
        n->Transform().anchoredPosition = CatmullRom(st->pts, u);
      }));
}

TweenerPtr TweenManager::Scale(Node& node, Vec2 to, float duration) {
  auto from = std::make_shared<Vec2>();
  Node* n = &node;
  return AddConfined(std::make_shared<Tweener>(
      duration, NodeHandle(n), [n, from] { *from = n->Transform().localScale; },
      [n, from, to](float e) { n->Transform().localScale = Vec2::Lerp(*from, to, e); }));
}

TweenerPtr TweenManager::Fade(Group& group, float toAlpha, float duration) {
  auto from = std::make_shared<float>();
  Group* g = &group;
  return AddConfined(std::make_shared<Tweener>(
      duration, NodeHandle(&group.GetNode()), [g, from] { *from = g->alpha; },
      [g, from, toAlpha](float e) { g->alpha = *from + (toAlpha - *from) * e; }));
}

TweenerPtr TweenManager::Fade(Graphic& graphic, float toAlpha, float duration) {
  auto from = std::make_shared<float>();
  Graphic* g = &graphic;
  return AddConfined(std::make_shared<Tweener>(
      duration, NodeHandle(&graphic.GetNode()), [g, from] { *from = g->color.a; },
      [g, from, toAlpha](float e) { g->color.a = *from + (toAlpha - *from) * e; }));
}

TweenerPtr TweenManager::Color(Graphic& graphic, Rgba to, float duration) {
  auto from = std::make_shared<Rgba>();
  Graphic* g = &graphic;
  return AddConfined(std::make_shared<Tweener>(
      duration, NodeHandle(&graphic.GetNode()), [g, from] { *from = g->color; },
      [g, from, to](float e) { g->color = Rgba::Lerp(*from, to, e); }));
}

TweenerPtr TweenManager::VerticalNormalizedPosition(ScrollView& view, float to, float duration) {
  auto from = std::make_shared<float>();
  ScrollView* v = &view;
  // Added without ChangesOnlyTarget, so its steps are reported as a change to the whole scene.
  return Add(std::make_shared<Tweener>(
      duration, NodeHandle(&view.GetNode()), [v, from] { *from = v->VerticalNormalizedPosition(); },
      [v, from, to](float e) { v->SetVerticalNormalizedPosition(*from + (to - *from) * e); }));
}

TweenerPtr TweenManager::Float(float from, float to, float duration, std::function<void(float)> setter,
                               const Node* owner) {
  return Add(std::make_shared<Tweener>(duration, NodeHandle(owner), nullptr,
                                       [from, to, setter = std::move(setter)](float e) {
                                         if (setter) setter(from + (to - from) * e);
                                       }));
}

TweenerPtr TweenManager::Delay(float seconds, std::function<void()> callback, const Node* owner) {
  // The wait is the duration of a tween that applies nothing, so reaching its end is what runs the
  // callback.
  auto t = Add(std::make_shared<Tweener>(seconds, NodeHandle(owner), nullptr, nullptr));
  t->SetEase(Ease::Linear).OnComplete(std::move(callback));
  return t;
}

void TweenManager::Update(float dt) {
  // Only the tweens that exist now advance; callbacks may add or kill tweens.
  const size_t count = _tweens.size();
  for (size_t i = 0; i < count && i < _tweens.size(); ++i) {
    // This copy keeps the tween alive while it steps, even if its callback calls KillAll, and
    // stays valid when an added tween makes the vector reallocate. The size check in the loop
    // covers a list that was cleared meanwhile.
    TweenerPtr t = _tweens[i];
    t->_touch = Tweener::Touch::None;
    t->Step(dt);
    if (!_scene || t->_touch == Tweener::Touch::None) continue;
    // Looked up after the step, because a callback may have destroyed the node; the whole scene is
    // marked in that case.
    Node* target = t->_target.Get();
    if (t->_touch == Tweener::Touch::Target && target)
      _scene->MarkChanged(*target);
    else
      _scene->MarkChanged();
  }
  // Removal waits until the loop is done, so the indices do not shift under it.
  std::erase_if(_tweens,
                [](const TweenerPtr& t) { return t->_killed || (t->_hasTarget && !t->_target.Get()); });
}

int TweenManager::Kill(const Node& target, bool complete) {
  int n = 0;
  // Completing runs callbacks that may add tweens or clear the list, so the loop goes over a copy.
  const auto snapshot = _tweens;
  for (const auto& t : snapshot)
    if (!t->_killed && t->_target.Get() == &target) {
      t->Kill(complete);
      ++n;
    }
  return n;  // the killed tweens leave at the next Update
}

void TweenManager::KillAll() {
  // Holders of a TweenerPtr see the tween as inactive through this flag. No completion callback
  // runs, and the properties keep their current values.
  for (auto& t : _tweens) t->_killed = true;
  _tweens.clear();
}

bool TweenManager::IsTweening(const Node& target) const {
  return std::any_of(_tweens.begin(), _tweens.end(),
                     [&target](const TweenerPtr& t) { return !t->_killed && t->_target.Get() == &target; });
}

// Finished tweens kept by autoKill off are counted too, since they are not killed.
size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(
      std::count_if(_tweens.begin(), _tweens.end(), [](const TweenerPtr& t) { return !t->_killed; }));
}

}  // namespace tenfold
