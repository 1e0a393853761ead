/*
 * Binds the daily reward's nodes by path under the root; DailyRewardUI calls this before it builds
 * its row from Tran_NorReward.
 */
#include "screens/rewards/DailyRewardUIBase.h"

#include "engine/scene/Text.h"
#include "uikit/UIButton.h"

namespace tenfold {

void DailyRewardUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Tran_BG = Bind<Node>(uiRoot, "BG");
  Btn_Normal = Bind<UIButton>(uiRoot, "BG/Normal");
  Txt_Normal = Bind<Text>(uiRoot, "BG/Normal/Text");
  Tran_NorReward = Bind<Node>(uiRoot, "BG/NorReward");
}

}  // namespace tenfold
