/*
 * Binds the list's widgets by path; Tran_Item is the template inside Tran_Content, so the cards
 * cloned from it become its siblings.
 */
#include "screens/records/AchievementUIBase.h"

#include "engine/scene/Text.h"
#include "uikit/UIButton.h"

namespace tenfold {

void AchievementUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Btn_BtnBack = Bind<UIButton>(uiRoot, "Back");
  Txt_Summary = Bind<Text>(uiRoot, "Summary");
  Tran_Content = Bind<Node>(uiRoot, "List/Viewport/Content");
  Tran_Item = Bind<Node>(uiRoot, "List/Viewport/Content/Item");
}

}  // namespace tenfold
