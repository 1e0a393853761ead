/*
 * Looks up the pause screen's widgets once by their paths under the root; the paths must match the
 * node names in the prefab.
 */
#include "screens/game/PauseUIBase.h"

#include "engine/scene/Text.h"
#include "uikit/UIButton.h"

namespace tenfold {

void PauseUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Btn_Close = Bind<UIButton>(uiRoot, "BG/Close");
  Txt_Content = Bind<Text>(uiRoot, "BG/Content");
  Btn_Info = Bind<UIButton>(uiRoot, "BG/Info");
  Btn_Restart = Bind<UIButton>(uiRoot, "BG/Restart");
  Btn_Home = Bind<UIButton>(uiRoot, "BG/Home");
}

}  // namespace tenfold
