/*
 * Collects two cells for a swap and marks them with frames. EnableHandler routes presses here and
 * picks the parent for the mode; OnImgDown fills the two places in order, and SetParent lays a
 * frame under the chosen cell and grows it. The end of the second frame's growth calls Swap, which
 * passes both cells to the controller. DisableHandler clears the choice and returns presses to
 * merging.
 */
#include "play/presentation/SwapSelectHandler.h"

#include <stdexcept>

#include "board/NumNode.h"
#include "engine/scene/Scene.h"
#include "foundation/MDebug.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/input/SelectHandler.h"
#include "play/player/PlayRules.h"
#include "play/presentation/NumItem.h"
#include "uikit/SceneHolder.h"

namespace tenfold {

void SwapSelectHandler::SetSceneParts(const std::vector<Node*>& selectBG, Node* endlessParent,
                                      Node* survivalParent) {
  // Checked before anything is changed, so a refused call leaves the earlier frames and parents in
  // place.
  if (selectBG.size() != 2 || selectBG[0] == nullptr || selectBG[1] == nullptr || selectBG[0] == selectBG[1])
    throw std::invalid_argument(kBadSceneMessage);
  StopTweens();
  SelectBG[0] = selectBG[0];
  SelectBG[1] = selectBG[1];
  _hasFrames = true;
  _mapEndlessParent = endlessParent;
  _survivalParent = survivalParent;
  for (const NodeHandle& frame : SelectBG) frame->SetActive(false);
}

void SwapSelectHandler::BindScene(const std::vector<Node*>& selectBG) {
  Scene& scene = SceneHolder::Instance().Current();
  SetSceneParts(selectBG, scene.Find(kEndlessParentPath), scene.Find(kSurvivalParentPath));
}

void SwapSelectHandler::EnableHandler() {
  _parent = LevelManager::Instance().GameMode == EGameMode::Survival ? _survivalParent : _mapEndlessParent;
  SelectHandler& select = SelectHandler::Instance();
  select.ClearSelectList();
  select.SelectType = ESelectType::Swap;
  _isEnable = true;
}

void SwapSelectHandler::DisableHandler() {
  _isEnable = false;
  // Stopped before the cells are cleared, since the second frame's callback would otherwise swap
  // null cells.
  StopTweens();
  for (const NodeHandle& frame : SelectBG)
    if (Node* node = frame.Get()) node->SetActive(false);
  _numItems = {nullptr, nullptr};
  SelectHandler::Instance().SelectType = ESelectType::Merge;
}

void SwapSelectHandler::OnImgDown(NumItem* view) {
  if (!_isEnable || view == nullptr) return;
  NumNode* cell = view->GetNumNode();
  if (cell == nullptr || !cell->IsActive) return;
  if (_numItems[0] == nullptr) {
    _numItems[0] = cell;
    SetParent(0, view->GetNode(), nullptr);
    return;
  }
  // A filled second place means the swap is already waiting on its frame, so a third press must
  // not replace it.
  if (cell == _numItems[0] || _numItems[1] != nullptr) return;
  _numItems[1] = cell;
  SetParent(1, view->GetNode(), [this] { Swap(); });
}

void SwapSelectHandler::Swap() {
  GameManager::Instance().UserAct_Swap(_numItems[0], _numItems[1]);
}

void SwapSelectHandler::StopTweens() {
  for (TweenerPtr& tween : _tweens) {
    if (tween) tween->Kill();
    tween.reset();
  }
}

void SwapSelectHandler::SetParent(int index, Node& cell, std::function<void()> callback) {
  Node* frame = SelectBG[index].Get();
  Node* parent = _parent.Get();
  if (frame == nullptr || parent == nullptr || frame->GetScene() == nullptr) {
    // The choice still counts; only the highlight is missing.
    MDebug::LogError(std::string("[SwapSelectHandler] ") + kBadSceneMessage);
    // With no frame to wait for, the second choice swaps at once; the first has no callback.
    if (callback) callback();
    return;
  }
  frame->SetParent(parent, false);
  frame->SetAsFirstSibling();  // beneath the cells
  RectTransform& f = frame->Transform();
  const RectTransform& c = cell.Transform();
  const Vec2 cellSize = cell.Size();
  f.anchorMin = c.anchorMin;
  f.anchorMax = c.anchorMax;
  f.sizeDelta = c.sizeDelta;
  // Corrects for differing pivots: a frame pivot of 0.5 over a cell pivot of 0 on a cell 80 wide
  // moves the frame 40 to the right.
  f.anchoredPosition =
      c.anchoredPosition + Vec2{(f.pivot.x - c.pivot.x) * cellSize.x, (f.pivot.y - c.pivot.y) * cellSize.y};
  // Starts from nothing because the tween below gives just the end scale.
  f.localScale = {0.f, 0.f};
  frame->SetActive(true);
  TweenerPtr& tween = _tweens[index];
  if (tween) tween->Kill();
  tween = frame->GetScene()->Tweens().Scale(*frame, kFrameScale, Const::TimerConfig::SwapSelectTimer);
  if (callback) tween->OnComplete(std::move(callback));
}

}  // namespace tenfold
