#pragma once
// NumItem_Survival: a cell view of the survival grid. Besides the common cell
// view it follows its cell's place: bound with newOne it drops in from 40
// units above its place, and whenever the cell's index changes (its column
// fell or was pushed up) it slides to the new place in 0.2 s at constant
// speed. SetActiveState shows the view (full opacity, touchable) when the
// grid's pool hands it out and hides it (transparent, untouchable) when it
// comes back.
#include "board/NodeIndex.h"
#include "engine/scene/Math2D.h"
#include "engine/scene/Tween.h"
#include "play/presentation/NumItem.h"

namespace tenfold {

class Group;
class SurvivalGrid;

class NumItem_Survival : public NumItem {
 public:
  static constexpr float kMoveTime = 0.2f;
  static constexpr float kDropHeight = 40.f;

  NumItem_Survival() = default;
  NumItem_Survival(const NumItem_Survival& other) : NumItem(other) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<NumItem_Survival>(*this); }

  void Awake() override;
  void OnDestroy() override;

  void InitItem(NumNode* cell) override { InitItem(cell, false); }
  void InitItem(NumNode* cell, bool newOne);
  void Uninit() override;
  // As a cell view does; a cell that fell or was pushed is slid to.
  void Refresh() override;

  void MoveToIndex();
  void SetActiveState(bool active);

  // The grid that places this view (set by the grid when it hands it out).
  SurvivalGrid* grid = nullptr;
  bool IsMoving() const { return _tweener && _tweener->IsPlaying(); }
  // Where the cell's place is, in the grid's space.
  Vec2 TargetPosition() const;
  Group* ItemGroup() const { return CvsGrp_Item; }

 private:
  void StopMove();
  // The anchored position that puts the view's pivot at a point of the grid.
  Vec2 AnchoredFor(Vec2 local) const;

  Group* CvsGrp_Item = nullptr;
  TweenerPtr _tweener;
  NodeIndex _shownIndex = NodeIndex::Invalid;  // the place the view stands at, or moves to
};

}  // namespace tenfold
