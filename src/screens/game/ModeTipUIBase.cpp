/*
 * Binds the widgets of a mode's description by their prefab paths.
 */
#include "screens/game/ModeTipUIBase.h"

#include "engine/scene/Text.h"
#include "uikit/UIButton.h"

namespace tenfold {

void ModeTipUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Txt_ModeTip = Bind<Text>(uiRoot, "BG/ModeTip");
  Txt_Title = Bind<Text>(uiRoot, "BG/Title");
  Gobj_ClassicRole = Bind<Node>(uiRoot, "BG/ClassicRole");
  Gobj_DynamicRole = Bind<Node>(uiRoot, "BG/DynamicRole");
  Gobj_SurvivalRole = Bind<Node>(uiRoot, "BG/SurvivalRole");
  Btn_Close = Bind<UIButton>(uiRoot, "BG/Close");
  // These three hang directly under the root, unlike the role pictures in "BG", so moving or
  // hiding the panel doesn't carry them along.
  Gobj_ClearMark = Bind<Node>(uiRoot, "ClearMark");
  Gobj_MultipleMark = Bind<Node>(uiRoot, "MultipleMark");
  Gobj_SurvivalObj = Bind<Node>(uiRoot, "SurvivalObj");
}

}  // namespace tenfold
