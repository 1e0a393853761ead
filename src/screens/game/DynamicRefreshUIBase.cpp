/*
 * Looks up the refresh offer's widgets by their paths under the root and keeps the pointers, which
 * the derived screen null-checks before use.
 */
#include "screens/game/DynamicRefreshUIBase.h"

#include "engine/scene/Text.h"
#include "uikit/UIButton.h"

namespace tenfold {

void DynamicRefreshUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Btn_Close = Bind<UIButton>(uiRoot, "BG/Close");
  Txt_Content = Bind<Text>(uiRoot, "BG/Content");
  Txt_Multiple = Bind<Text>(uiRoot, "BG/Multiple");
  Btn_Refresh = Bind<UIButton>(uiRoot, "BG/Refresh");
}

}  // namespace tenfold
