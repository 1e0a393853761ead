/*
 * Binds the home screen's buttons by their paths in the layout before MenuUI wires them, so a node
 * renamed or moved there needs its path changed here too.
 */
#include "screens/menu/MenuUIBase.h"

#include "uikit/UIButton.h"

namespace tenfold {

void MenuUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Btn_Classic = Bind<UIButton>(uiRoot, "Classic");
  // Each tip button is a child of its mode card, hence the card's name in front of its path.
  Btn_ClassicTip = Bind<UIButton>(uiRoot, "Classic/ClassicTip");
  Btn_Dynamic = Bind<UIButton>(uiRoot, "Dynamic");
  Btn_DynamicTip = Bind<UIButton>(uiRoot, "Dynamic/DynamicTip");
  Btn_Survival = Bind<UIButton>(uiRoot, "Survival");
  Btn_SurvivalTip = Bind<UIButton>(uiRoot, "Survival/SurvivalTip");
  Btn_Easy = Bind<UIButton>(uiRoot, "Easy");
  Btn_EasyTip = Bind<UIButton>(uiRoot, "Easy/EasyTip");
  Btn_LeaderBoard = Bind<UIButton>(uiRoot, "LeaderBoard");
  Btn_Rank = Bind<UIButton>(uiRoot, "Btm/Rank");
  Btn_Achieve = Bind<UIButton>(uiRoot, "Btm/Achieve");
  Btn_Setting = Bind<UIButton>(uiRoot, "Btm/Setting");
  Btn_OppoCenter = Bind<UIButton>(uiRoot, "OppoCenter");
}

}  // namespace tenfold
