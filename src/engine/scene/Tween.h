#pragma once
// Tweens: timed changes of node placement, opacity, colour or any float,
// advanced once per frame by TweenManager::Update(dt) with the frame's game
// time delta.
//
// A tween waits its delay, then captures its start value (the property as it
// is at that moment), and moves it to the end value over its duration through
// an ease. On the last step the end value is applied exactly and OnComplete
// runs. Tweens are updated in the order they were created; a tween made
// during Update starts with the next Update.
//
// Kill() stops a tween where it is (no callback); Kill(true) and Complete()
// jump to the end value and run OnComplete once. A tween whose target node is
// destroyed stops silently. Tweeners are shared: holding a TweenerPtr after a
// tween ended is safe, every call on it is then harmless.
//
// The default ease is OutQuad.
//
// Paths run through their points on a Catmull-Rom curve from the node's
// position at the start, at constant speed along the curve.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Math2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Rgba.h"

namespace tenfold {

class Group;
class Graphic;
class Scene;
class ScrollView;

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InBack,
  OutBack,
  InOutBack
};
// Eased progress for t in [0, 1]; every ease maps 0 to 0 and 1 to 1.
float EaseValue(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

// Point on the Catmull-Rom curve through `points` at parameter u in [0, 1]
// (segments evenly spaced in u; the ends are their own outer control points).
Vec2 CatmullRom(const std::vector<Vec2>& points, float u);

class Tweener {
 public:
  using Apply = std::function<void(float /*eased progress*/)>;
  using Capture = std::function<void()>;

  Tweener(float duration, NodeHandle target, Capture capture, Apply apply);

  Tweener& SetDelay(float seconds);
  Tweener& SetEase(Ease ease);
  // loops: total number of cycles (1 = play once), -1 = forever.
  Tweener& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tweener& OnComplete(std::function<void()> callback);
  Tweener& OnUpdate(std::function<void()> callback);
  // With autoKill off the tween stays after completing and can Restart().
  Tweener& SetAutoKill(bool autoKill);
  // Says that the tween's apply changes nothing outside its target's subtree
  // (the placement, opacity and colour tweens say it themselves): a frame
  // can then redraw just that subtree. Callbacks (OnUpdate, OnComplete) may
  // reach anywhere whatever this says.
  Tweener& ChangesOnlyTarget();

  void Kill(bool complete = false);
  void Complete();
  // Plays again from the start values captured the first time (delay included).
  void Restart();

  bool IsActive() const { return !_killed; }
  bool IsPlaying() const { return !_killed && !_finished; }
  bool IsComplete() const { return _finished; }
  float Duration() const { return _duration; }
  float Elapsed() const { return _elapsed; }
  Node* Target() const { return _target.Get(); }
  bool HasTarget() const { return _hasTarget; }

 private:
  friend class TweenManager;
  // Advances by dt; false once the tween should leave the manager.
  bool Step(float dt);
  void ApplyAt(float cycleTime, int cycle);
  void Finish();
  void CaptureOnce();

  float _duration;
  NodeHandle _target;
  bool _hasTarget;
  Capture _capture;
  Apply _apply;
  float _delay = 0.f;
  Ease _ease = Ease::OutQuad;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  bool _autoKill = true;
  std::function<void()> _onComplete;
  std::function<void()> _onUpdate;
  // What the last Step changed, for the scene's change record.
  enum class Touch : uint8_t { None, Target, Anything };
  void Touched(Touch t) { _touch = t > _touch ? t : _touch; }
  Touch _touch = Touch::None;
  bool _onlyTarget = false;
  float _elapsed = 0.f;  // time past the delay
  float _waited = 0.f;   // time spent in the delay
  bool _started = false;
  bool _captured = false;
  bool _finished = false;
  bool _killed = false;
};

using TweenerPtr = std::shared_ptr<Tweener>;

class TweenManager {
 public:
  // Tells `scene` (when given) what each Update changed.
  explicit TweenManager(Scene* scene = nullptr) : _scene(scene) {}

  // anchoredPosition to `to`.
  TweenerPtr Move(Node& node, Vec2 to, float duration);
  // anchoredPosition along a Catmull-Rom curve from its position at the start through `points`.
  TweenerPtr Path(Node& node, std::vector<Vec2> points, float duration);
  TweenerPtr Scale(Node& node, Vec2 to, float duration);
  TweenerPtr Scale(Node& node, float to, float duration) { return Scale(node, Vec2{to, to}, duration); }
  TweenerPtr Fade(Group& group, float toAlpha, float duration);
  TweenerPtr Fade(Graphic& graphic, float toAlpha, float duration);
  TweenerPtr Color(Graphic& graphic, Rgba to, float duration);
  TweenerPtr VerticalNormalizedPosition(ScrollView& view, float to, float duration);
  // A float from `from` to `to` handed to `setter`; with an owner the tween
  // stops when the owner is destroyed.
  TweenerPtr Float(float from, float to, float duration, std::function<void(float)> setter,
                   const Node* owner = nullptr);
  // Calls `callback` after `seconds`.
  TweenerPtr Delay(float seconds, std::function<void()> callback, const Node* owner = nullptr);
  // Adds a tween built by hand.
  TweenerPtr Add(TweenerPtr tween);

  void Update(float dt);
  // Every tween on the node (as target); returns how many.
  int Kill(const Node& target, bool complete = false);
  void KillAll();
  bool IsTweening(const Node& target) const;
  size_t ActiveCount() const;

 private:
  // The placement, opacity and colour tweens: they change their target only.
  TweenerPtr AddConfined(TweenerPtr tween);

  Scene* _scene;
  std::vector<TweenerPtr> _tweens;
};

}  // namespace tenfold
