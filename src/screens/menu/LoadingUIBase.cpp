/*
 * Looks up the loading cover's dots and texts by node path, so that LoadingUI works with ready
 * pointers and tests them for null before use.
 */
#include "screens/menu/LoadingUIBase.h"

#include "engine/scene/Text.h"

namespace tenfold {

void LoadingUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Tran_Dot0 = Bind<Node>(uiRoot, "Progress/Dot0");
  Tran_Dot1 = Bind<Node>(uiRoot, "Progress/Dot1");
  Tran_Dot2 = Bind<Node>(uiRoot, "Progress/Dot2");
  Txt_Title = Bind<Text>(uiRoot, "Title");
  Txt_Subtitle = Bind<Text>(uiRoot, "Subtitle");
}

}  // namespace tenfold
