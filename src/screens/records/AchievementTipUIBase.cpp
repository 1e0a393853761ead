/*
 * Finds the banner and its icon, name and description by path, so these paths must match the node
 * names in the prefab.
 */
#include "screens/records/AchievementTipUIBase.h"

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"

namespace tenfold {

void AchievementTipUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_Banner = Bind<Node>(uiRoot, "Banner");
  Img_Icon = Bind<Image>(uiRoot, "Banner/Icon");
  Txt_Name = Bind<Text>(uiRoot, "Banner/Name");
  Txt_Des = Bind<Text>(uiRoot, "Banner/Des");
}

}  // namespace tenfold
