#pragma once
// TipPointer: the small arrow an endless board shows when a tip's two cells
// do not fit on the screen together. The board has scrolled the first cell
// into view and names the partner (ITipPointer); the arrow then sits just
// inside the visible board's edge nearest the partner (top or bottom), over
// the partner's column, pointing at it, and pulses gently (still with the
// reduced-motion switch; a dark badge with the high-contrast one).
//
// Where it sits is worked out every frame from the list grid's scroll, so it
// follows the rows while they move and flips to the other edge when a fling
// carries the partner past the view. It goes by itself once the partner has
// been fully in view after being out of it (the tip's own scroll may pass
// over the partner first), and whenever the board takes it back (the tip's
// marks go). A tap on it scrolls the partner into view.
//
// Parts (scene, relative to this node): `scrollView`, the node with the
// board's ScrollView and UIDynamic; `arrow`, the tappable badge (a Button),
// switched off while nothing is pointed at; `face`, the badge's Image, whose
// scene colour is the theme's and `highContrastFill` the one used with the
// high-contrast switch; `chevron`, drawn pointing down and turned over to
// point up.
#include "board/seams/ITipPointer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Rgba.h"

namespace tenfold {

class UIDynamic;

class TipPointer : public ClonableComponent<TipPointer, Behaviour>, public ITipPointer {
 public:
  // One pulse, in seconds, and how much it grows the badge and moves it
  // towards the partner.
  static constexpr float kPulsePeriod = 1.1f;
  static constexpr float kPulseScale = 0.08f;
  static constexpr float kPulseShift = 3.f;
  // How long the tap's scroll to the partner takes.
  static constexpr float kRevealSeconds = 0.3f;

  NodeHandle scrollView;
  NodeHandle arrow;
  NodeHandle face;
  NodeHandle chevron;
  Rgba highContrastFill = Rgba::FromBytes(0x1E, 0x1E, 0x1E);
  // Space between the badge and the board's edge, in design units.
  float edgeInset = 8.f;

  TipPointer() = default;
  // A copy binds its own parts; it points at nothing.
  TipPointer(const TipPointer& other);
  void OnCloned(const CloneMap& map) override;

  void Awake() override;
  void LateUpdate(float dt) override;
  bool ReportsChanges() const override { return true; }

  void PointToPartner(int partnerPosition, PartnerSide side) override;
  void HidePointer() override;
  // The arrow's tap: the partner is scrolled into view.
  void RevealPartner();

  bool IsPointing() const { return _partner >= 0; }
  // Whether the arrow shows right now (it waits while the tip's own scroll
  // passes over the partner).
  bool IsShowing() const;
  int Partner() const { return _partner; }
  PartnerSide Side() const { return _side; }

 private:
  UIDynamic* Grid() const;
  // Where the partner's row lies against the viewport.
  enum class Sight { Above, Inside, Below };
  Sight PartnerSight(const UIDynamic& grid) const;
  void Place(const UIDynamic& grid);
  void ShowArrow(bool show);
  void ApplyLook();

  int _partner = -1;
  PartnerSide _side = PartnerSide::Below;
  // Set once the partner has been out of view: from then on its coming into
  // view ends the pointing.
  bool _armed = false;
  float _time = 0.f;
  Rgba _themeFill = Rgba::White();
  bool _hooked = false;
};

}  // namespace tenfold
