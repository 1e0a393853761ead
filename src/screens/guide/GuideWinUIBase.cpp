/*
 * Binds the end screen's widgets; both texts are bound as LocalizeText, so GuideWinUI can change
 * them by text id.
 */
#include "screens/guide/GuideWinUIBase.h"

#include "screens/common/LocalizeText.h"
#include "uikit/UIButton.h"

namespace tenfold {

void GuideWinUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Btn_Close = Bind<UIButton>(uiRoot, "BG/Close");
  Txt_Title = Bind<LocalizeText>(uiRoot, "BG/Title");
  Txt_Content = Bind<LocalizeText>(uiRoot, "BG/Content");
}

}  // namespace tenfold
