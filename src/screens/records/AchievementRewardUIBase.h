#pragma once
// Widgets of the achievement reward box (assets/Prefabs/UI/AchievementRewardUI.json):
// the box with its lid, one cell per prop ("Items/Tip" ... "Items/Swap", each
// with its "Num"), the note for several rewards and the "tap" prompt.
#include <array>

#include "uikit/UIBase.h"

namespace tenfold {

class Text;
class UIButton;

class AchievementRewardUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Top; }
  void OnInitialize(Node* uiRoot) override;

  // Cells in EPropType order: Tip, Bomb, Undo, Swap.
  static constexpr std::array<const char*, 4> kPropCells{"Tip", "Bomb", "Undo", "Swap"};

 protected:
  UIButton* Btn_Shade = nullptr;
  UIButton* Btn_Box = nullptr;
  Node* Tran_Box = nullptr;
  Node* Tran_Lid = nullptr;
  Node* Tran_Items = nullptr;
  std::array<Node*, 4> Gobj_Items{};
  std::array<Text*, 4> Txt_ItemNums{};
  Node* Gobj_MultipleTip = nullptr;
  Node* Gobj_TapTip = nullptr;
};

}  // namespace tenfold
