/*
 * Adds movement to the common cell view: it places the view at its cell's grid position and slides
 * it when that position changes. InitItem sets the starting place and Refresh compares the cell's
 * index with _shownIndex to decide on a slide. One tween at a time moves the view, so whatever
 * starts a move, rebinds or hides the view stops the old one first.
 */
#include "play/presentation/NumItem_Survival.h"

#include "board/NumNode.h"
#include "engine/scene/Group.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "play/presentation/Placement.h"
#include "play/presentation/SurvivalGrid.h"

namespace tenfold {

void NumItem_Survival::Awake() {
  NumItem::Awake();
  CvsGrp_Item = GetNode().GetComponent<Group>();
  if (!CvsGrp_Item) CvsGrp_Item = &GetNode().AddComponent<Group>();
}

void NumItem_Survival::OnDestroy() {
  StopMove();
  NumItem::OnDestroy();
}

Vec2 NumItem_Survival::TargetPosition() const {
  NumNode* cell = GetNumNode();
  // With no grid or cell the target is the view's own pivot, so a move computed from it goes
  // nowhere.
  if (!grid || !cell) return Placement::PivotLocal(GetNode());
  return grid->GetPositionByIndex(cell->Index);
}

// Shifts the current anchored position by the distance still to go, which works for whatever
// anchors the node has. Anchored at (10,0) with its pivot at (60,-20), a target of (60,-60) gives
// (10,-40).
Vec2 NumItem_Survival::AnchoredFor(Vec2 local) const {
  const Node& node = GetNode();
  return node.Transform().anchoredPosition + (local - Placement::PivotLocal(node));
}

void NumItem_Survival::StopMove() {
  if (_tweener) _tweener->Kill();
  _tweener.reset();
}

void NumItem_Survival::InitItem(NumNode* cell, bool newOne) {
  NumItem::InitItem(cell);
  if (cell == nullptr) return;
  // Recorded here so that the next Refresh doesn't start a slide to a place the view already has.
  _shownIndex = cell->Index;
  StopMove();
  const Vec2 target = TargetPosition();
  Node& node = GetNode();
  if (!newOne) {
    node.Transform().anchoredPosition = AnchoredFor(target);
    return;
  }
  node.Transform().anchoredPosition = AnchoredFor(target + Vec2{0.f, kDropHeight});
  MoveToIndex();
}

void NumItem_Survival::Uninit() {
  StopMove();
  NumItem::Uninit();
}

void NumItem_Survival::Refresh() {
  NumItem::Refresh();
  const NumNode* cell = GetNumNode();
  if (cell == nullptr || cell->Index == _shownIndex) return;
  _shownIndex = cell->Index;
  MoveToIndex();
}

void NumItem_Survival::MoveToIndex() {
  // The old slide ends where it stands, and the new one starts from there, so a cell that moves
  // again midway doesn't jump.
  StopMove();
  Node& node = GetNode();
  const Vec2 to = AnchoredFor(TargetPosition());
  Scene* scene = node.GetScene();
  if (!scene) {
    node.Transform().anchoredPosition = to;
    return;
  }
  _tweener = scene->Tweens().Move(node, to, kMoveTime);
  _tweener->SetEase(Ease::Linear);
}

// Hides NumItem::SetActiveState, which is not virtual: calls inside NumItem still set the digit's
// colour, while calls through this type show or hide the whole view.
void NumItem_Survival::SetActiveState(bool active) {
  if (!active) StopMove();
  GetNode().SetActive(active);
  if (CvsGrp_Item) {
    CvsGrp_Item->alpha = active ? 1.f : 0.f;
    CvsGrp_Item->blocksRaycasts = active;
    CvsGrp_Item->interactable = active;
  }
}

}  // namespace tenfold
