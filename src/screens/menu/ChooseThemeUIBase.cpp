/*
 * Binds the theme choice's close button and its two theme buttons, to which ChooseThemeUI then
 * adds its handlers.
 */
#include "screens/menu/ChooseThemeUIBase.h"

#include "uikit/UIButton.h"

namespace tenfold {

void ChooseThemeUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Btn_Close = Bind<UIButton>(uiRoot, "BG/Close");
  Btn_Theme01 = Bind<UIButton>(uiRoot, "BG/Theme01");
  Btn_Theme02 = Bind<UIButton>(uiRoot, "BG/Theme02");
}

}  // namespace tenfold
