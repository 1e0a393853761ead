#pragma once
// BoardEffect: the authored animation of one board effect, drawn from shapes.
// Play(duration, tint) runs the effect from its first frame over `duration`
// seconds of the scene's tweens and calls `onDone` at the end; the pieces are
// the effect's own children, found by name:
//
//   burst  "Flash" (a quick white pop), "Ring" (grows from ringFrom to ringTo
//          and fades), "Bits/*" (small pieces flying out from where they are
//          authored to `spread` times as far, spinning and fading)
//   sweep  "Band" (a row-wide glow that fades and thins), "Light" (a bright
//          streak running across the band from left to right)
//
// The ring and the bits take the tint's colour (their authored alpha stays),
// so a cleared cell bursts in its own digit colour. Most of the motion is over
// well before the end; the tail keeps the node alive so its pool can count it.
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Rgba.h"
#include "engine/scene/Tween.h"

namespace tenfold {

class Graphic;

enum class BoardEffectKind { Burst, Sweep };

class BoardEffect : public ClonableComponent<BoardEffect> {
 public:
  BoardEffectKind kind = BoardEffectKind::Burst;
  float spread = 2.2f;
  float ringFrom = 0.35f;
  float ringTo = 1.5f;

  BoardEffect() = default;
  // A copy keeps the authored set-up, not the captured pieces or a running play.
  BoardEffect(const BoardEffect& other)
      : ClonableComponent<BoardEffect>(other),
        kind(other.kind),
        spread(other.spread),
        ringFrom(other.ringFrom),
        ringTo(other.ringTo) {}

  // Without a tint the pieces keep their authored colours.
  void Play(float duration, std::optional<Rgba> tint, std::function<void()> onDone);
  // Jumps to the end (the callback runs now).
  void Finish();
  bool IsPlaying() const { return _tween && _tween->IsPlaying(); }
  // Shows the animation at t in [0, 1] (tests and the tween).
  void ShowAt(float t);

 private:
  struct Piece {
    NodeHandle node;
    Graphic* graphic = nullptr;
    Vec2 position;
    Vec2 scale;
    float rotation = 0.f;
    Rgba colour;   // as authored
    Rgba current;  // as this play shows it (tinted or authored)
  };
  void Capture();
  void Tint(std::optional<Rgba> tint);
  static void Fade(Piece& p, float factor);
  void ShowBurst(float t);
  void ShowSweep(float t);

  bool _captured = false;
  Piece _flash, _ring, _band, _light;
  std::vector<Piece> _bits;
  TweenerPtr _tween;
};

}  // namespace tenfold
