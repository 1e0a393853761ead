/*
 * Looks up the reward screen's widgets by their paths under the root and keeps them in members, so
 * RewardUI itself needs no paths. A node renamed in the template has to be renamed here too.
 */
#include "ui/screens/rewards/RewardUIBase.h"

#include <string>

#include "engine/scene/Text.h"
#include "ui/kit/UIButton.h"

namespace tenfold {

void RewardUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Btn_Close = Bind<UIButton>(uiRoot, "BG/Close");
  Btn_BtnClose = Bind<UIButton>(uiRoot, "BG/BtnClose");
  Tran_Icon = Bind<Node>(uiRoot, "BG/Icon");
  // Nodes count from 1, the array from 0: Tran_Items[0] is "Item1".
  for (int i = 0; i < kItemCount; ++i)
    Tran_Items[i] = Bind<Node>(uiRoot, "BG/AllItem/Item" + std::to_string(i + 1));
  Txt_DefaultContent = Bind<Text>(uiRoot, "BG/DefaultContent");
  Txt_Content = Bind<Text>(uiRoot, "BG/Content");
  Txt_ADCountTip = Bind<Text>(uiRoot, "BG/ADCountTip");
}

}  // namespace tenfold
