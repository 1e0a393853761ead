/*
 * Binds the opening choice's three member buttons; ChooseLvInitUI binds the code button itself, as
 * no member holds it.
 */
#include "screens/menu/ChooseLvInitUIBase.h"

#include "uikit/UIButton.h"

namespace tenfold {

void ChooseLvInitUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Btn_Close = Bind<UIButton>(uiRoot, "BG/Close");
  Btn_OneTo19 = Bind<UIButton>(uiRoot, "BG/OneTo19");
  Btn_Random = Bind<UIButton>(uiRoot, "BG/Random");
}

}  // namespace tenfold
