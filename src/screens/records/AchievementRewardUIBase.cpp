/*
 * Looks up the reward box's widgets by path and stores them for the derived screen, which tests
 * the pointers before using them.
 */
#include "screens/records/AchievementRewardUIBase.h"

#include <string>

#include "engine/scene/Text.h"
#include "uikit/UIButton.h"

namespace tenfold {

void AchievementRewardUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Btn_Shade = Bind<UIButton>(uiRoot, "Shade");
  // "Box" is bound twice: as a button for its clicks and as a node for scaling.
  Btn_Box = Bind<UIButton>(uiRoot, "Box");
  Tran_Box = Bind<Node>(uiRoot, "Box");
  Tran_Lid = Bind<Node>(uiRoot, "Box/Face/Lid");
  Tran_Items = Bind<Node>(uiRoot, "Items");
  for (std::size_t i = 0; i < kPropCells.size(); ++i) {
    const std::string cell = std::string("Items/") + kPropCells[i];
    Gobj_Items[i] = Bind<Node>(uiRoot, cell);
    Txt_ItemNums[i] = Bind<Text>(uiRoot, cell + "/Num");
  }
  Gobj_MultipleTip = Bind<Node>(uiRoot, "MultipleTip");
  Gobj_TapTip = Bind<Node>(uiRoot, "TapTip");
}

}  // namespace tenfold
