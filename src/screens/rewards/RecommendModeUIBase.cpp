/*
 * Binds the mode buttons by name. Their slot order must match kModes in RecommendModeUI.cpp,
 * because both are read with the same index.
 */
#include "screens/rewards/RecommendModeUIBase.h"

#include "uikit/UIButton.h"

namespace tenfold {

void RecommendModeUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Btn_Modes[0] = Bind<UIButton>(uiRoot, "Classic");
  Btn_Modes[1] = Bind<UIButton>(uiRoot, "Dynamic");
  Btn_Modes[2] = Bind<UIButton>(uiRoot, "Survival");
  Btn_Modes[3] = Bind<UIButton>(uiRoot, "Easy");
  Btn_Close = Bind<UIButton>(uiRoot, "Close");
}

}  // namespace tenfold
