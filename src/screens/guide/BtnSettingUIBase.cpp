/*
 * Binds the placement screen's target and its two buttons by their names directly under the root,
 * before BtnSettingUI adds its handlers.
 */
#include "screens/guide/BtnSettingUIBase.h"

#include "play/input/ScrollSpeedBtn.h"
#include "uikit/UIButton.h"

namespace tenfold {

void BtnSettingUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  target = Bind<ScrollSpeedBtnInSetting>(uiRoot, "target");
  Btn_Reset = Bind<UIButton>(uiRoot, "Reset");
  Btn_Save = Bind<UIButton>(uiRoot, "Save");
}

}  // namespace tenfold
