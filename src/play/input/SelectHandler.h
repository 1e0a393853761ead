#pragma once
// SelectHandler: turns touches on cells into a selection and, when the first
// selected cell and a newly touched one make a legal pair on the current
// board, into a merge. The board alone judges and merges; this decides when
// to ask.
//
// A press only records the cell; the per-frame step classifies it. With the
// drag-judging time at 0 every press becomes a drag-selection (Multi) on the
// first frame after it: the pressed cell is offered, the board stops
// scrolling, and every cell the finger enters is offered until the release.
// Entry 0 of the selection is the anchor every later cell is judged against.
// A release clears a selection of several cells but keeps a single one for
// the next touch; a second finger clears everything.
//
// Cell touches reach this handler only while SelectType is Merge; the bomb and
// swap handlers take them otherwise.
#include <vector>

#include "board/seams/ISelectHandler.h"
#include "engine/scene/Math2D.h"
#include "foundation/Singleton.h"
#include "play/input/SelectType.h"

namespace tenfold {

class MapBase;
class NumNode;
class IBoardScroll;
struct Input;

class SelectHandler : public Singleton<SelectHandler>, public ISelectHandler {
 public:
  SelectHandler();
  ~SelectHandler() override;

  // The receiver of cell touches; back to Merge whenever a prop's aiming ends.
  ESelectType SelectType = ESelectType::Merge;
  float TimeToJudgeDrag = 0.f;

  void Initialize() override;

  // A level starts on `map`; `scroll` is its scroll view (none for survival).
  void EnableHandler(MapBase* map, IBoardScroll* scroll) override;
  void DisableHandler() override;
  // The board's view goes away: switched off, and neither the board nor its
  // scroll view is remembered any more.
  void ReleaseMap(const MapBase* map);
  void ClearSelectList() override;

  void OnImgDown(NumNode* cell);
  void OnImgEnter(NumNode* cell);
  // The per-frame step, on this frame's input (default: the current scene's).
  void Update(const Input& input);
  void Update();

  // Vertical scrolling of the board's scroll view, when there is one.
  void EnableScroll(bool on);
  bool Judge(NumNode* first, NumNode* second);
  void Merge(NumNode* first, NumNode* second);

  bool IsEnable() const { return _isEnable; }
  ESelectState PointerState() const { return _pointerState; }
  const std::vector<NumNode*>& SelectNums() const { return _selectNums; }
  MapBase* CurrentMap() const { return _map; }

 private:
  void OnImgUp();
  void FirstSelectDrag(NumNode* cell);
  void SelectFromDrag(NumNode* cell);
  void SelectFromClick(NumNode* cell);
  void AddToSelectList(NumNode* cell);
  // A soft sound and a shake of the cell tapped second when the two make no pair.
  void ShowWrongPair(NumNode* cell);
  bool IsSelected(const NumNode* cell) const;
  // The cell's view shows whether it is selected.
  void ShowSelection(const NumNode* cell) const;

  std::vector<NumNode*> _selectNums;
  ESelectState _pointerState = ESelectState::Up;
  Vec2 _downPos;
  float _downTime = 0.f;
  NumNode* _downImg = nullptr;
  MapBase* _map = nullptr;
  IBoardScroll* _scrollRect = nullptr;
  bool _isEnable = false;
};

}  // namespace tenfold
