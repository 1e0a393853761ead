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
  Btn_ADReward = Bind<UIButton>(uiRoot, "BG/ADReward");
  Txt_ADReward = Bind<Text>(uiRoot, "BG/ADReward/Text");
  Tran_NorReward = Bind<Node>(uiRoot, "BG/NorReward");
  Tran_AdvReward = Bind<Node>(uiRoot, "BG/AdvReward");
  Tran_AdvLabel = Bind<Node>(uiRoot, "BG/AdvLabel");
  Tran_Divider = Bind<Node>(uiRoot, "BG/Divider");
}

}  // namespace tenfold
