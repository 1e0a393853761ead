/*
 * Binds the reward screen's widgets by path. "BG/AllItem" is bound as a plain node, which RewardUI
 * wraps in its DailyReward_RewardItem.
 */
#include "screens/rewards/RewardUIBase.h"

#include "engine/scene/Text.h"
#include "uikit/UIButton.h"

namespace tenfold {

void RewardUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Btn_BtnClose = Bind<UIButton>(uiRoot, "BG/BtnClose");
  Tran_Icon = Bind<Node>(uiRoot, "BG/Icon");
  Tran_AllItem = Bind<Node>(uiRoot, "BG/AllItem");
  Txt_DefaultContent = Bind<Text>(uiRoot, "BG/DefaultContent");
  Txt_Content = Bind<Text>(uiRoot, "BG/Content");
}

}  // namespace tenfold
