/*
 * Turns the grid's scroll into the arrow's visibility, edge and position. PointToPartner sets the
 * target and runs LateUpdate at once; LateUpdate asks PartnerSight where the row lies, then hides
 * the arrow, ends the pointing or hands over to Place. A negative _partner switches the frame work
 * off. Awake has to come before the first placing, because it keeps the scene colour that
 * ApplyLook writes over.
 */
#include "play/presentation/TipPointer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/ScrollView.h"
#include "foundation/Accessibility.h"
#include "foundation/MDebug.h"
#include "uikit/UIDynamic.h"

namespace tenfold {

namespace {
constexpr float kTwoPi = 6.28318531f;
// A row counts as in view when no more than this much of it is cut off, so
// rounding in the scroll's last step does not keep the pointer up.
constexpr float kSightSlack = 0.5f;
}  // namespace

// _hooked stays false in the copy, so its own Awake adds a listener bound to the copy. The handles
// still name the source's nodes until OnCloned remaps them.
TipPointer::TipPointer(const TipPointer& other)
    : ClonableComponent<TipPointer, Behaviour>(other),
      scrollView(other.scrollView),
      arrow(other.arrow),
      face(other.face),
      chevron(other.chevron),
      highContrastFill(other.highContrastFill),
      edgeInset(other.edgeInset) {}

void TipPointer::OnCloned(const CloneMap& map) {
  scrollView = Remap(map, scrollView);
  arrow = Remap(map, arrow);
  face = Remap(map, face);
  chevron = Remap(map, chevron);
}

void TipPointer::Awake() {
  if (Node* f = face.Get())
    if (auto* image = f->GetComponent<Image>()) _themeFill = image->color;
  Node* a = arrow.Get();
  Button* button = a ? a->GetComponent<Button>() : nullptr;
  if (!button) {
    MDebug::LogError("[TipPointer] the pointer's arrow has no button: it could not be tapped");
  } else if (!_hooked) {
    // The listener is added once even if Awake runs again; a second one would start the scroll
    // twice per tap.
    button->onClick.AddListener([this] { RevealPartner(); });
    _hooked = true;
  }
  ShowArrow(false);
}

UIDynamic* TipPointer::Grid() const {
  Node* view = scrollView.Get();
  return view ? view->GetComponent<UIDynamic>() : nullptr;
}

bool TipPointer::IsShowing() const {
  const Node* a = arrow.Get();
  return a && a->ActiveSelf();
}

// The given side is provisional: LateUpdate replaces it as soon as the partner is out of view.
// _armed is cleared first, so a partner that is in view now does not end the pointing.
void TipPointer::PointToPartner(int partnerPosition, PartnerSide side) {
  _partner = partnerPosition;
  _side = side;
  _armed = false;
  _time = 0.f;
  LateUpdate(0.f);
}

void TipPointer::HidePointer() {
  _partner = -1;
  _armed = false;
  ShowArrow(false);
}

// The pointer is not hidden here; LateUpdate ends the pointing when the scroll has brought the row
// into view.
void TipPointer::RevealPartner() {
  UIDynamic* grid = Grid();
  if (!grid || _partner < 0) return;
  grid->SetIndexInSightSmoothly(_partner, kRevealSeconds);
}

TipPointer::Sight TipPointer::PartnerSight(const UIDynamic& grid) const {
  // Integer division gives the row: with 9 cells per line, partner 31 is in row 3. At a line step
  // and cell height of 100 that row spans 300 to 400, so a view of length 350 at offset 0 answers
  // Below. The floor of 1 avoids dividing by zero.
  const int perLine = std::max(1, grid.maxPerLine);
  const float top = grid.LineStep() * static_cast<float>(_partner / perLine);
  const float bottom = top + grid.cellHeight;
  const float offset = grid.ScrollOffset();
  if (top < offset - kSightSlack) return Sight::Above;
  if (bottom > offset + grid.ViewLength() + kSightSlack) return Sight::Below;
  return Sight::Inside;
}

void TipPointer::LateUpdate(float dt) {
  if (_partner < 0) return;
  // The arrow is this node's; hiding it may reach further.
  Changed(GetNode());
  UIDynamic* grid = Grid();
  // A grid that now has fewer cells may no longer hold this position, so the pointing ends instead
  // of aiming at a missing cell.
  if (!grid || _partner >= grid->CellCount()) {
    HidePointer();
    Changed();
    return;
  }
  const Sight sight = PartnerSight(*grid);
  if (sight == Sight::Inside) {
    if (_armed) {
      HidePointer();
      Changed();
      return;
    }
    // The tip's own scroll has not taken the partner out of view yet.
    ShowArrow(false);
    return;
  }
  _armed = true;
  _side = sight == Sight::Above ? PartnerSide::Above : PartnerSide::Below;
  // Wrapping keeps the time below one period, and the sine repeats there, so the pulse does not
  // jump.
  _time = std::fmod(_time + dt, kPulsePeriod);
  ShowArrow(true);
  Place(*grid);
}

void TipPointer::Place(const UIDynamic& grid) {
  Node* a = arrow.Get();
  const ScrollView* scroll = grid.ScrollRect();
  const Node* viewport = scroll ? scroll->Viewport() : nullptr;
  const Node* content = grid.Content();
  if (!a || !viewport || !content || !a->Parent()) return;

  const bool reduced = Accessibility::Instance().ReducedMotion();
  // The wave runs from 0 to 1: a quarter period in (0.275 s) it is 1 and the scale 1.08. Reduced
  // motion holds it at 0, which stops both growth and shift.
  const float wave = reduced ? 0.f : 0.5f + 0.5f * std::sin(kTwoPi * _time / kPulsePeriod);
  const float scale = 1.f + kPulseScale * wave;
  a->Transform().localScale = {scale, scale};
  ApplyLook();

  // The partner's column centre, from the content's left edge.
  const Rect local = content->LocalRect();
  const Vec2 item = grid.ItemPosition(_partner);
  const float columnX = content->LocalToWorld({local.x + item.x + grid.cellWidth * 0.5f, 0.f}).x;

  // The badge's half size in world units at its largest, so the pulse never
  // takes it over the edge.
  const Affine2 parentToWorld = a->Parent()->WorldMatrix();
  const Vec2 size = a->Size();
  // The length of each matrix column is the parent's scale on that axis, whatever its rotation.
  const float worldScaleX = std::hypot(parentToWorld.a, parentToWorld.b);
  const float worldScaleY = std::hypot(parentToWorld.c, parentToWorld.d);
  const float halfW = 0.5f * size.x * (1.f + kPulseScale) * worldScaleX;
  const float halfH = 0.5f * size.y * (1.f + kPulseScale) * worldScaleY;
  const float inset = edgeInset * worldScaleY;
  const float shift = kPulseShift * wave * worldScaleY;

  const Rect view = viewport->WorldRect();
  // Near a side the badge stops at the edge instead of following the column out. The viewport must
  // be at least as wide as the enlarged badge, since std::clamp needs ordered bounds.
  const float x = std::clamp(columnX, view.x + halfW, view.x + view.w - halfW);
  const bool up = _side == PartnerSide::Above;
  // The shift goes towards the partner, up or down. At world scale 1 and full pulse, an inset of 8
  // less a shift of 3 still leaves 5 units to the edge.
  const float y = up ? view.y + view.h - inset - halfH + shift : view.y + inset + halfH - shift;
  a->Transform().anchoredPosition = a->AnchoredPositionForWorld({x, y});
  if (Node* c = chevron.Get()) c->Transform().rotation = up ? 180.f : 0.f;
}

void TipPointer::ApplyLook() {
  Node* f = face.Get();
  Image* image = f ? f->GetComponent<Image>() : nullptr;
  if (!image) return;
  // Chosen again at each placing, so flipping the switch recolours an arrow that is already
  // showing.
  image->color = Accessibility::Instance().HighContrast() ? highContrastFill : _themeFill;
}

void TipPointer::ShowArrow(bool show) {
  Node* a = arrow.Get();
  if (a && a->ActiveSelf() != show) a->SetActive(show);
}

}  // namespace tenfold
