#pragma once
// NumItem: the view of one cell while it is in sight. The board's grid hands
// it its cell (InitItem) and it shows the cell's digit, colour, selection and
// tip; it shows them again when told (Refresh: after a move, a tip, a
// selection), and shows nothing once let go of (Uninit). A view that starts
// showing the bomb's centre tells the bomb marker ("MAP_UPDATE_BOOMCENTER"),
// so the marker finds the centre again after the grid reused views.
//
// Parts (children, each optional): "BG", the highlight image; "Num", the
// digit text; "Index", a label with the cell's place. The template sets the
// two highlight colours, SelectColor and TipColor.
//
// The look: an active cell's digit in the cell's own colour, a cleared one in
// Const::Color_InActive (the theme's). Selection and tip share the one
// highlight, and whichever of them changed last (between two refreshes)
// decides whether it shows and in which colour; so deselecting a cell that is
// also a tip hides the highlight although the tip mark stays on the cell. A digit change with animation
// (the swap) shrinks the digit to nothing in 0.2 s, shows the new one and
// grows it back in 0.2 s.
//
// A digit flying in (the easy board's sum) lands later than the cell takes
// its new digit: HoldDigit keeps the digit shown now until ReleaseDigit with
// the hold it returned (a later hold or a new cell bound to the view cancels
// it, so a stale release changes nothing).
//
// Touches: the InteractableImage on the same node calls OnPointerDown and
// OnPointerEnter, which go to the handler the current SelectType names: the
// merge selection (active cells only), the bomb (any cell) or the swap (press
// only; it checks activity itself).
#include "board/seams/ICellView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Rgba.h"
#include "engine/scene/Tween.h"

namespace tenfold {

class FieldReader;
class Image;
class InteractableImage;
class Text;
struct Color;

class NumItem : public ClonableComponent<NumItem>, public ICellView {
 public:
  static constexpr Rgba kDefaultSelectColor = Rgba::FromBytes(255, 210, 120);
  static constexpr Rgba kDefaultTipColor = Rgba::FromBytes(247, 174, 148);

  Rgba SelectColor = kDefaultSelectColor;
  Rgba TipColor = kDefaultTipColor;

  NumItem() = default;
  // A copy takes the colours; it shows no cell and binds its own parts when it wakes.
  NumItem(const NumItem& other)
      : ClonableComponent<NumItem>(other), SelectColor(other.SelectColor), TipColor(other.TipColor) {}

  // The template's fields of every cell view ("SelectColor", "TipColor").
  static void ReadFields(FieldReader& fields, NumItem& item);

  void Awake() override;
  void OnDestroy() override;

  void InitItem(NumNode* cell) override;
  void Uninit() override;
  NumNode* Cell() const override { return _node; }
  void Refresh() override;
  void ChangeNumWithAnim(int number) override;
  ViewPoint BoardPosition() const override;

  // A short side-to-side shake of the digit (none with reduced motion).
  void ShowWrongPair() override;
  bool IsShaking() const { return _shakeTween && _shakeTween->IsPlaying(); }
  static constexpr float kShakeAmount = 8.f;
  static constexpr float kShakeStep = 0.05f;

  // Keeps the digit shown now (or `shown`, when it is one) until ReleaseDigit.
  int HoldDigit(int shown = 0);
  void ReleaseDigit(int hold);
  bool IsDigitHeld() const { return _heldDigit != 0; }

  // The parts of the look.
  void SetIndex();
  void SetActiveState(bool active);
  void SetNumImg(int number);
  void SetTipState(bool state);
  // The colour is the cell's already; this re-applies the digit's look.
  void SetColor(const Color& color);
  void SetSelectedState(bool state);

  void OnPointerDown();
  void OnPointerEnter();

  NumNode* GetNumNode() const { return _node; }
  Text* NumText() const { return Txt_Num; }
  Image* Background() const { return Img_BG; }
  bool IsBackgroundShown() const;
  bool IsChangingNumber() const { return _numTween && _numTween->IsPlaying(); }

 private:
  void BindParts();
  void ShowBackground(bool show, Rgba color);
  void StopNumberChange();

  NumNode* _node = nullptr;
  Text* Txt_Num = nullptr;
  Text* Txt_Index = nullptr;
  Image* Img_BG = nullptr;
  InteractableImage* _touch = nullptr;
  void StopShake();

  TweenerPtr _numTween;
  TweenerPtr _shakeTween;
  Vec2 _shakeHome;
  bool _bound = false;
  int _baseFontSize = 32;  // the template's digit size, before "larger digits"
  int _heldDigit = 0;      // the hold in force, 0 for none
  int _lastHold = 0;
  // The marks the highlight shows, as last shown.
  bool _shownSelected = false;
  bool _shownTip = false;
};

}  // namespace tenfold
