/*
 * Binds the gift screen's nodes by path under the root; EnterGameRewardUI calls this first, then
 * wires both buttons and builds its row from Tran_AdvReward.
 */
#include "screens/rewards/EnterGameRewardUIBase.h"

#include "engine/scene/Text.h"
#include "uikit/UIButton.h"

namespace tenfold {

void EnterGameRewardUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Btn_ADReward = Bind<UIButton>(uiRoot, "BG/ADReward");
  Txt_ADReward = Bind<Text>(uiRoot, "BG/ADReward/Text");
  Btn_Close = Bind<UIButton>(uiRoot, "BG/Close");
  Txt_Close = Bind<Text>(uiRoot, "BG/Close/Text");
  Tran_AdvReward = Bind<Node>(uiRoot, "BG/AdvReward");
}

}  // namespace tenfold
