/*
 * Finds the close button by its path under the root for the derived screen.
 */
#include "screens/game/EasyGuideUIBase.h"

#include "uikit/UIButton.h"

namespace tenfold {

void EasyGuideUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Btn_Close = Bind<UIButton>(uiRoot, "BG/Close");
}

}  // namespace tenfold
