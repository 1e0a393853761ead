/*
 * Changes a cell's fields and passes the change on to the hook its view has set, if any. The
 * setters write the field first, so a handler that reads the cell sees the new value.
 */
#include "board/NumNode.h"

#include "board/seams/ICellView.h"

namespace tenfold {

NumNode* NumNode::Init(NodeIndex index, int number, bool isActive) {
  // Place and digit are written without their hooks, so a view already bound is not told of them.
  // Color and Item are left as they were.
  Index = index;
  Number = number;
  Score = 1;
  SetActive(isActive);
  SetSelected(false);
  SetTip(false);
  return this;
}

void NumNode::SetActive(bool active) {
  IsActive = active;
  if (OnActive) OnActive(active);
}

void NumNode::SetSelected(bool selected) {
  IsSelected = selected;
  if (OnSelected) OnSelected(selected);
}

void NumNode::SetTip(bool tip) {
  IsTip = tip;
  if (OnTip) OnTip(tip);
}

void NumNode::SetNumber(int number) {
  Number = number;
  if (OnNumberChange) OnNumberChange(number);
}

void NumNode::SetIndex(NodeIndex index) {
  Index = index;
  if (OnIndexChange) OnIndexChange();
}

void NumNode::SetColor(const tenfold::Color& colour) {
  if (colour.r == Color.r && colour.g == Color.g && colour.b == Color.b && colour.a == Color.a) return;
  Color = colour;
  if (OnColor) OnColor(colour);
}

void NumNode::ChangeNumber(int number, bool anim) {
  if (Item != nullptr && anim) {
    Number = number;
    Item->ChangeNumWithAnim(number);
    return;
  }
  SetNumber(number);
}

void NumNode::ClearHooks() {
  OnTip = nullptr;
  OnSelected = nullptr;
  OnActive = nullptr;
  OnColor = nullptr;
  OnIndexChange = nullptr;
  OnNumberChange = nullptr;
}

}  // namespace tenfold
