/*
 * Looks up the flight screen's icon templates by node name; slot 1, the Boom prop, takes the node
 * called "Icon_Bomb".
 */
#include "screens/rewards/FlyPropUIBase.h"

namespace tenfold {

void FlyPropUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Tran_Icons[0] = Bind<Node>(uiRoot, "Icon_Tip");
  Tran_Icons[1] = Bind<Node>(uiRoot, "Icon_Bomb");
  Tran_Icons[2] = Bind<Node>(uiRoot, "Icon_Undo");
  Tran_Icons[3] = Bind<Node>(uiRoot, "Icon_Swap");
}

}  // namespace tenfold
