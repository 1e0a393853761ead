#include "play/presentation/NumItem.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "board/BoardColors.h"
#include "board/rules/BoardGeometry.h"
#include "board/NumNode.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"
#include "foundation/Accessibility.h"
#include "foundation/MDebug.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/input/InteractableImage.h"
#include "play/input/SelectHandler.h"
#include "play/player/PlayRules.h"
#include "play/presentation/BoomSelectHandler.h"
#include "play/presentation/SwapSelectHandler.h"

namespace tenfold {

void NumItem::ReadFields(FieldReader& fields, NumItem& item) {
  fields.Read("SelectColor", item.SelectColor);
  fields.Read("TipColor", item.TipColor);
}

void NumItem::Awake() {
  BindParts();
  // A cell draws its highlight and its digit within its own rect (a digit
  // at its largest, or shaking, by less than a cell more): the rows of a
  // long board out of sight are left out of the drawing's walks.
  GetNode().SetDrawsWithin(Const::CellHeight);
}

void NumItem::BindParts() {
  if (_bound) return;
  _bound = true;
  Node& node = GetNode();
  if (Node* bg = node.Find("BG")) Img_BG = bg->GetComponent<Image>();
  if (Node* num = node.Find("Num")) Txt_Num = num->GetComponent<Text>();
  if (Txt_Num) _baseFontSize = Txt_Num->fontSize;
  if (Node* index = node.Find("Index")) Txt_Index = index->GetComponent<Text>();
  _touch = node.GetComponent<InteractableImage>();
  if (!_touch) _touch = &node.AddComponent<InteractableImage>();
  _touch->OnImgDown = [this] { OnPointerDown(); };
  _touch->OnImgEnter = [this] { OnPointerEnter(); };
}

void NumItem::OnDestroy() {
  // The children (and the parts on them) are gone by now: only the cell is
  // let go of.
  Txt_Num = nullptr;
  Txt_Index = nullptr;
  Img_BG = nullptr;
  if (_numTween) _numTween->Kill();
  _numTween.reset();
  if (_shakeTween) _shakeTween->Kill();
  _shakeTween.reset();
  Uninit();
  if (_touch) {
    _touch->OnImgDown = nullptr;
    _touch->OnImgEnter = nullptr;
  }
}

void NumItem::InitItem(NumNode* cell) {
  BindParts();
  if (_node != nullptr && _node != cell) Uninit();
  StopNumberChange();
  _heldDigit = 0;
  _node = cell;
  if (cell == nullptr) return;
  SetNumImg(cell->Number);
  SetActiveState(cell->IsActive);
  SetSelectedState(cell->IsSelected);
  // A tip shown after the selection wins, as it would on the board.
  if (cell->IsTip) SetTipState(true);
  _shownSelected = cell->IsSelected;
  _shownTip = cell->IsTip;
  SetIndex();
  if (cell->IsBoomCenter) MessageCenter::SendMessage(MessageID::MAP_UPDATE_BOOMCENTER, this);
}

void NumItem::Refresh() {
  if (_node == nullptr) return;
  // A digit held for a flight, or changing, shows the cell's when that ends.
  if (_heldDigit == 0 && !IsChangingNumber() && Txt_Num && Txt_Num->text != std::to_string(_node->Number))
    SetNumImg(_node->Number);
  SetActiveState(_node->IsActive);
  // The mark that changed last decides the highlight, as each change would
  // have on its own.
  if (_node->IsSelected != _shownSelected) {
    _shownSelected = _node->IsSelected;
    SetSelectedState(_shownSelected);
  }
  if (_node->IsTip != _shownTip) {
    _shownTip = _node->IsTip;
    SetTipState(_shownTip);
  }
  SetIndex();
}

void NumItem::Uninit() {
  StopNumberChange();
  StopShake();
  _heldDigit = 0;
  if (_node == nullptr) return;
  _node = nullptr;
  _shownSelected = _shownTip = false;
  if (Txt_Num) Txt_Num->text.clear();
  if (Txt_Index) Txt_Index->text.clear();
  ShowBackground(false, Rgba::Clear());
}

ViewPoint NumItem::BoardPosition() const {
  const Vec2 centre = GetNode().WorldCenter();
  return {centre.x, centre.y};
}

void NumItem::SetIndex() {
  if (!Txt_Index || _node == nullptr) return;
  std::string label = "(" + std::to_string(_node->Index.x) + "," + std::to_string(_node->Index.y) + ")";
  if (Txt_Index->text != label) Txt_Index->text = std::move(label);
}

void NumItem::SetActiveState(bool active) {
  if (!Txt_Num || _node == nullptr) return;
  const Rgba colour = active ? Rgba(_node->Color) : Rgba(Const::Color_InActive());
  if (!(Txt_Num->color == colour)) Txt_Num->color = colour;
}

void NumItem::SetColor(const Color&) {
  if (_node != nullptr) SetActiveState(_node->IsActive);
}

void NumItem::SetNumImg(int number) {
  if (!Txt_Num) return;
  Txt_Num->text = number >= 1 && number <= 9 ? std::to_string(number) : "";
  // The "larger digits" switch is read as each cell is drawn, so a change
  // reaches the board the next time its cells are laid out.
  Txt_Num->fontSize = static_cast<int>(std::lround(_baseFontSize * Accessibility::Instance().DigitScale()));
}

void NumItem::ShowWrongPair() {
  StopShake();
  const float amount = Accessibility::Instance().ShakeAmount(kShakeAmount);
  Node* digit = Txt_Num ? &Txt_Num->GetNode() : nullptr;
  Scene* scene = digit ? digit->GetScene() : nullptr;
  if (amount <= 0.f || !scene) return;
  _shakeHome = digit->Transform().anchoredPosition;
  // Right, left, right, home: four quick steps.
  const Vec2 steps[] = {{amount, 0.f}, {-amount, 0.f}, {amount * 0.5f, 0.f}, {0.f, 0.f}};
  // Each step's completion holds the chain; a killed step lets go of it.
  auto next = std::make_shared<std::function<void(int)>>();
  *next = [this, digit, scene, steps, chain = std::weak_ptr<std::function<void(int)>>(next)](int i) {
    if (i >= 4) {
      _shakeTween.reset();
      return;
    }
    _shakeTween = scene->Tweens().Move(*digit, _shakeHome + steps[i], kShakeStep);
    _shakeTween->OnComplete([self = chain.lock(), i] { (*self)(i + 1); });
  };
  (*next)(0);
}

void NumItem::StopShake() {
  if (!_shakeTween) return;
  _shakeTween->Kill();
  _shakeTween.reset();
  if (Txt_Num) Txt_Num->GetNode().Transform().anchoredPosition = _shakeHome;
}

int NumItem::HoldDigit(int shown) {
  if (shown >= 1 && shown <= 9) SetNumImg(shown);
  _heldDigit = ++_lastHold;
  return _heldDigit;
}

void NumItem::ReleaseDigit(int hold) {
  if (hold == 0 || hold != _heldDigit) return;
  _heldDigit = 0;
  if (_node != nullptr) SetNumImg(_node->Number);
}

void NumItem::ChangeNumWithAnim(int number) {
  // A change of its own replaces whatever digit was held.
  _heldDigit = 0;
  StopNumberChange();
  Node* digit = Txt_Num ? &Txt_Num->GetNode() : nullptr;
  Scene* scene = digit ? digit->GetScene() : nullptr;
  if (!scene) {
    SetNumImg(number);
    return;
  }
  const float half = Const::TimerConfig::ChangeNumberTimer;
  _numTween = scene->Tweens().Scale(*digit, 0.f, half);
  _numTween->OnComplete([this, digit, scene, number, half] {
    SetNumImg(number);
    _numTween = scene->Tweens().Scale(*digit, 1.f, half);
  });
}

void NumItem::StopNumberChange() {
  if (!_numTween) return;
  _numTween->Kill();
  _numTween.reset();
  if (Txt_Num) {
    Txt_Num->GetNode().Transform().localScale = {1.f, 1.f};
    if (_node != nullptr) SetNumImg(_node->Number);
  }
}

void NumItem::SetTipState(bool state) {
  if (!Img_BG) {
    MDebug::LogError("SetTipState Img_BG == null");
    return;
  }
  if (state) {
    ShowBackground(true, TipColor);
    return;
  }
  if (_node == nullptr) {
    MDebug::LogError("SetTipState NodeData == null");
    return;
  }
  if (_node->IsTip) return;
  ShowBackground(false, Rgba::Clear());
}

void NumItem::SetSelectedState(bool state) {
  ShowBackground(state, SelectColor);
}

void NumItem::ShowBackground(bool show, Rgba color) {
  if (!Img_BG) return;
  Img_BG->color = show ? color : Rgba::Clear();
  Img_BG->GetNode().SetActive(show);
}

bool NumItem::IsBackgroundShown() const {
  return Img_BG && Img_BG->GetNode().ActiveSelf();
}

void NumItem::OnPointerDown() {
  switch (SelectHandler::Instance().SelectType) {
    case ESelectType::Swap:
      SwapSelectHandler::Instance().OnImgDown(this);
      return;
    case ESelectType::Bomb:
      if (_node == nullptr) break;
      BoomSelectHandler::Instance().OnImgDown(_node);
      return;
    case ESelectType::Merge:
      if (_node == nullptr) break;
      if (_node->IsActive) SelectHandler::Instance().OnImgDown(_node);
      return;
  }
  MDebug::LogError("[NumItem] pressed a cell view that shows no cell");
}

void NumItem::OnPointerEnter() {
  if (_node == nullptr) return;
  switch (SelectHandler::Instance().SelectType) {
    case ESelectType::Bomb:
      BoomSelectHandler::Instance().OnImgEnter(_node);
      break;
    case ESelectType::Merge:
      if (_node->IsActive) SelectHandler::Instance().OnImgEnter(_node);
      break;
    case ESelectType::Swap:
      break;
  }
}

}  // namespace tenfold
