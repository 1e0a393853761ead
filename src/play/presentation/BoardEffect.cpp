/*
 * Computes every frame of an effect directly from a progress value t and the authored state of its
 * pieces, with nothing carried over from the frame before. Capture records that state once, Tint
 * picks the colours for the current play, and ShowAt poses the pieces for either kind. Play only
 * drives ShowAt with a linear tween, so the easing lives in the pose methods.
 */
#include "play/presentation/BoardEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Graphic.h"
#include "engine/scene/Scene.h"

namespace tenfold {

namespace {

float Clamp01(float v) {
  return std::clamp(v, 0.f, 1.f);
}
// Progress of a sub-interval [from, to] of the whole animation.
float Span(float t, float from, float to) {
  return Clamp01((t - from) / (to - from));
}

}  // namespace

void BoardEffect::Fade(Piece& p, float factor) {
  if (p.graphic) p.graphic->color = p.current.WithAlpha(p.current.a * Clamp01(factor));
}

// Runs once per component: a second capture would take moved, scaled or faded values for the
// authored ones. A child that is not found leaves an empty piece, which the pose methods skip.
void BoardEffect::Capture() {
  if (_captured) return;
  _captured = true;
  auto grab = [](Node* n) {
    Piece p;
    if (!n) return p;
    p.node = n;
    p.graphic = n->GetComponent<Graphic>();
    p.position = n->Transform().anchoredPosition;
    p.scale = n->Transform().localScale;
    p.rotation = n->Transform().rotation;
    p.colour = p.graphic ? p.graphic->color : Rgba::White();
    p.current = p.colour;
    return p;
  };
  Node& node = GetNode();
  _flash = grab(node.Find("Flash"));
  _ring = grab(node.Find("Ring"));
  _band = grab(node.Find("Band"));
  _light = grab(node.Find("Light"));
  if (Node* bits = node.Find("Bits"))
    for (Node* bit : bits->ChildrenSnapshot()) _bits.push_back(grab(bit));
}

void BoardEffect::Tint(std::optional<Rgba> tint) {
  auto apply = [&tint](Piece& p, bool tintable) {
    p.current = (tint && tintable) ? Rgba(tint->r, tint->g, tint->b, p.colour.a) : p.colour;
  };
  apply(_flash, false);
  apply(_ring, true);
  apply(_band, false);
  apply(_light, false);
  for (Piece& bit : _bits) apply(bit, true);
}

void BoardEffect::Play(float duration, std::optional<Rgba> tint, std::function<void()> onDone) {
  Capture();
  if (_tween) _tween->Kill();
  Tint(tint);
  // Poses the first frame now, so a reused node does not show the end of its last play until the
  // tween ticks.
  ShowAt(0.f);
  Scene* scene = GetNode().GetScene();
  // Without a scene there are no tweens, so the effect jumps to its end and reports completion
  // before Play returns.
  if (!scene) {
    ShowAt(1.f);
    if (onDone) onDone();
    return;
  }
  _tween = scene->Tweens().Float(
      0.f, 1.f, duration, [this](float t) { ShowAt(t); }, &GetNode());
  _tween->SetEase(Ease::Linear);
  if (onDone) _tween->OnComplete(std::move(onDone));
}

void BoardEffect::Finish() {
  if (_tween) _tween->Complete();
}

void BoardEffect::ShowAt(float t) {
  Capture();
  if (kind == BoardEffectKind::Burst)
    ShowBurst(t);
  else
    ShowSweep(t);
}

// The flash grows from 0.6 to 1.3 times its scale and is gone at t = 0.25, the ring at 0.55, the
// bits at 0.7.
void BoardEffect::ShowBurst(float t) {
  if (Node* n = _flash.node.Get()) {
    const float s = Span(t, 0.f, 0.25f);
    n->Transform().localScale = _flash.scale * (0.6f + 0.7f * EaseValue(Ease::OutQuad, s));
    Fade(_flash, 1.f - s);
  }
  if (Node* n = _ring.node.Get()) {
    const float s = Span(t, 0.f, 0.55f);
    const float grow = ringFrom + (ringTo - ringFrom) * EaseValue(Ease::OutCubic, s);
    n->Transform().localScale = _ring.scale * grow;
    Fade(_ring, 1.f - EaseValue(Ease::InQuad, s));
  }
  const float s = Span(t, 0.f, 0.7f);
  const float out = EaseValue(Ease::OutCubic, s);
  for (Piece& bit : _bits) {
    Node* n = bit.node.Get();
    if (!n) continue;
    RectTransform& rt = n->Transform();
    // Scales the authored offset from the anchor: with spread 2.2 a bit at (10, 0) ends at (22,
    // 0).
    rt.anchoredPosition = bit.position * (1.f + (spread - 1.f) * out);
    rt.rotation = bit.rotation + 200.f * out;
    rt.localScale = bit.scale * (1.f - 0.6f * s);
    Fade(bit, 1.f - EaseValue(Ease::InQuad, s));
  }
}

void BoardEffect::ShowSweep(float t) {
  if (Node* n = _band.node.Get()) {
    const float s = Span(t, 0.f, 0.6f);
    n->Transform().localScale = {_band.scale.x, _band.scale.y * (1.f - 0.7f * EaseValue(Ease::InQuad, s))};
    Fade(_band, 1.f - EaseValue(Ease::InSine, s));
  }
  if (Node* n = _light.node.Get()) {
    const float s = Span(t, 0.f, 0.45f);
    const float width = n->Parent() ? n->Parent()->Size().x : 0.f;
    // The streak runs from half the parent's width left to half right: for width 400, x goes from
    // -200 to 200. It stays at full strength until t = 0.3 and is gone at 0.45.
    const float x = -width / 2.f + width * EaseValue(Ease::InOutSine, s);
    n->Transform().anchoredPosition = {x, _light.position.y};
    Fade(_light, s < 1.f ? 1.f - Span(t, 0.3f, 0.45f) : 0.f);
  }
}

}  // namespace tenfold
