/*
 * Binds the prompt's widgets by path. The star nodes count from zero, so Btn_Stars[0] is "Star0",
 * which RateUI treats as star 1.
 */
#include "screens/rewards/RateUIBase.h"

#include <string>

#include "uikit/UIButton.h"

namespace tenfold {

void RateUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Btn_Close = Bind<UIButton>(uiRoot, "BG/Close");
  Btn_Mail = Bind<UIButton>(uiRoot, "BG/Mail");
  Btn_Continue = Bind<UIButton>(uiRoot, "BG/Continue");
  Gobj_stars = Bind<Node>(uiRoot, "BG/stars");
  for (int i = 0; i < 5; ++i) Btn_Stars[i] = Bind<UIButton>(uiRoot, "BG/stars/Star" + std::to_string(i));
  Gobj_nostars = Bind<Node>(uiRoot, "BG/nostars");
}

}  // namespace tenfold
