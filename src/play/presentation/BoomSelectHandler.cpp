/*
 * Tracks the cell a bomb is aimed at and keeps a marker over its view. EnableHandler switches the
 * shared selection to Bomb and picks a default centre; cell touches then arrive through OnImgDown
 * and OnImgEnter, and Update turns a press into a drag. SelectItem moves the centre, while
 * LateUpdate places, shows or hides the marker. SubmitTheBoom ends the aiming and passes the
 * centre on; DisableHandler ends it without a bomb. Cell and view are raw pointers kept between
 * frames, so DisableHandler clears them.
 */
#include "play/presentation/BoomSelectHandler.h"

#include "board/MapBase.h"
#include "board/NumNode.h"
#include "engine/scene/Group.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "foundation/Context.h"
#include "foundation/MDebug.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/input/MouseEvent.h"
#include "play/input/SelectHandler.h"
#include "play/player/HintManager.h"
#include "play/presentation/NumItem.h"
#include "uikit/SceneHolder.h"

namespace tenfold {

namespace {
float Now() {
  return static_cast<float>(Context::Current().Clock().Time());
}
}  // namespace

BoomSelectHandler::BoomSelectHandler() {
  MessageCenter::AddListener(MessageID::MAP_UPDATE_BOOMCENTER,
                             MAKE_CALLBACK(this, &BoomSelectHandler::UpdateBoomCenter));
}

BoomSelectHandler::~BoomSelectHandler() {
  StopTween();
  if (Context::HasCurrent())
    MessageCenter::RemoveListener(MessageID::MAP_UPDATE_BOOMCENTER,
                                  MAKE_CALLBACK(this, &BoomSelectHandler::UpdateBoomCenter));
}

bool BoomSelectHandler::BindScene() {
  Scene& scene = SceneHolder::Instance().Current();
  Node* parent = scene.Find(kTipParentPath);
  Node* tip = parent ? parent->Find(kTipName) : nullptr;
  if (!tip) {
    MDebug::LogError(std::string("[BoomSelectHandler] the scene has no bomb marker at ") + kTipParentPath +
                     "/" + kTipName);
    return false;
  }
  SetMarker(parent, tip);
  return true;
}

// The old marker's tween is stopped before the marker is replaced. Hiding works through the
// Group's alpha, so a marker without a Group gets one. A null tip is allowed and leaves nothing to
// show.
void BoomSelectHandler::SetMarker(Node* tipParent, Node* tip) {
  StopTween();
  _tipParent = tipParent;
  _tipTrans = tip;
  _cvsGrp = tip ? tip->GetComponent<Group>() : nullptr;
  if (tip && !_cvsGrp) _cvsGrp = &tip->AddComponent<Group>();
  HideBoomTip();
}

float BoomSelectHandler::MapScale() const {
  MapBase* map = LevelManager::Instance().CurMap;
  return map ? map->MapScale : 1.f;
}

// Cells picked for a merge are cleared before the type changes, so none carry over into the
// aiming. If the board offers no default centre, the first press sets one.
void BoomSelectHandler::EnableHandler() {
  _isEnable = true;
  _pointerState = ESelectState::Up;
  SelectHandler& select = SelectHandler::Instance();
  select.ClearSelectList();
  select.SelectType = ESelectType::Bomb;
  MapBase* map = LevelManager::Instance().CurMap;
  if (NumNode* centre = map ? map->GetDefaultBoomCenter() : nullptr) SelectItem(centre, true);
}

// The centre loses its flag before the pointer to it is cleared; afterwards the cell could no
// longer be reached from here.
void BoomSelectHandler::DisableHandler() {
  _isEnable = false;
  _pointerState = ESelectState::Up;
  HideBoomTip();
  SelectHandler::Instance().SelectType = ESelectType::Merge;
  if (_boomCenter) _boomCenter->SetBoomCenter(false);
  _boomCenter = nullptr;
  _numItem = nullptr;
  _downImg = nullptr;
}

// Needs both the centre and a view for it; if either is missing, the hint is shown and the aiming
// goes on.
bool BoomSelectHandler::SubmitTheBoom() {
  if (_boomCenter != nullptr && _numItem != nullptr) {
    // DisableHandler clears _boomCenter, so the cell is kept aside. Aiming ends first, and the
    // controller's action starts with the selection back on Merge.
    NumNode* centre = _boomCenter;
    DisableHandler();
    GameManager::Instance().UserAct_Boom(centre);
    return true;
  }
  HintManager::Instance().ShowHintById(kNoCentreText);
  return false;
}

// Records the press without moving the centre; the next Update does that.
void BoomSelectHandler::OnImgDown(NumNode* cell) {
  if (!_isEnable || cell == nullptr) return;
  _downImg = cell;
  _downPos = MouseEvent::Position();
  _downTime = Now();
  _pointerState = ESelectState::Down;
}

// Entering a cell counts in the Multi state, which Update sets after a press, so passing over
// cells without a press moves nothing.
void BoomSelectHandler::OnImgEnter(NumNode* cell) {
  if (!_isEnable || cell == nullptr) return;
  if (_pointerState == ESelectState::Multi) SelectItem(cell, false);
}

// Replaces the view and leaves _boomCenter alone, so the aim outlives the item that drew it. With
// null, LateUpdate hides the marker.
void BoomSelectHandler::UpdateBoomCenter(NumItem* item) {
  _numItem = item;
}

void BoomSelectHandler::Update() {
  Update(MouseEvent::CurrentInput());
}

void BoomSelectHandler::Update(const Input& input) {
  if (!_isEnable) return;
  // The drag-judging time is 0 here: every press drags the centre.
  if (_pointerState == ESelectState::Down) {
    _pointerState = ESelectState::Multi;
    SelectHandler::Instance().EnableScroll(false);
    SelectItem(_downImg, false);
  }
  // Checked after the press, so a press and release within one frame still selects the cell: Down
  // becomes Multi, then Up, in a single call.
  if (MouseEvent::IsPointUp(input)) {
    _pointerState = ESelectState::Up;
    SelectHandler::Instance().EnableScroll(true);
  }
}

void BoomSelectHandler::LateUpdate() {
  if (!_isEnable) return;
  Node* tip = _tipTrans.Get();
  // A view can be given another cell, so the cell it holds now is asked for its flag instead of
  // trusting that the view still shows the centre.
  NumNode* shown = _numItem ? _numItem->GetNumNode() : nullptr;
  if (shown == nullptr || !shown->IsBoomCenter) {
    if (!_beHide) HideBoomTip();
    return;
  }
  if (tip)
    tip->Transform().anchoredPosition = tip->AnchoredPositionForWorld(_numItem->GetNode().WorldCenter());
  // _beHide limits this to the moment the centre comes back; calling it every frame would restart
  // the growing each time. The position is already set, so the marker grows in the right place.
  if (_beHide) ShowBoomTip(true);
}

// The old flag goes before the new one is set, so choosing the same cell again leaves it flagged.
// A centre without a view gives a null _numItem.
void BoomSelectHandler::SelectItem(NumNode* cell, bool needAnim) {
  if (cell == nullptr) return;
  if (_boomCenter) _boomCenter->SetBoomCenter(false);
  _boomCenter = cell;
  cell->SetBoomCenter(true);
  MapBase* map = LevelManager::Instance().CurMap;
  _numItem = map ? dynamic_cast<NumItem*>(map->ViewOf(cell)) : nullptr;
  ShowBoomTip(needAnim);
}

void BoomSelectHandler::StopTween() {
  if (_tweener) _tweener->Kill();
  _tweener.reset();
}

void BoomSelectHandler::ShowBoomTip(bool needAnim) {
  StopTween();
  // Set before the marker is looked up, so the hidden state follows the aiming even when there is
  // no marker.
  _beHide = false;
  Node* tip = _tipTrans.Get();
  if (!tip) return;
  // The marker frames the block the bomb clears: three cells of the centre's
  // size a side, so it fits the survival board's larger cells as well as the
  // endless ones; the board's scale then brings it to the cells' drawn size.
  if (_numItem) tip->Transform().sizeDelta = _numItem->GetNode().Size() * static_cast<float>(kBlockCells);
  const float scale = MapScale();
  // Grows from 0.5 to the board's scale within kShowTime; on a board at scale 0.8 that is 0.5 to
  // 0.8. Without animation or scene the final scale is set at once.
  if (needAnim && tip->GetScene()) {
    tip->Transform().localScale = {0.5f, 0.5f};
    _tweener = tip->GetScene()->Tweens().Scale(*tip, scale, kShowTime);
    _tweener->SetEase(Ease::Linear);
  } else {
    tip->Transform().localScale = {scale, scale};
  }
  if (_cvsGrp) _cvsGrp->alpha = 1.f;
}

void BoomSelectHandler::HideBoomTip() {
  _beHide = true;
  // _cvsGrp is a raw pointer to a component of the marker, so the marker's handle is tested before
  // it is used.
  if (_cvsGrp && _tipTrans) _cvsGrp->alpha = 0.f;
}

}  // namespace tenfold
