/*
 * Fills the lose card's widget pointers from fixed paths under the root, for GameLoseUI to use.
 * The base call comes first, then the lookups.
 */
#include "screens/game/GameLoseUIBase.h"

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "uikit/UIButton.h"

namespace tenfold {

void GameLoseUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  // The panel itself is kept as well as its children, because the layout changes its height when
  // rows appear.
  Tran_BG = Bind<Node>(uiRoot, "BG");
  Tran_Badge = Bind<Node>(uiRoot, "BG/Badge");
  Tran_Stats = Bind<Node>(uiRoot, "BG/Stats");
  Tran_NewBest = Bind<Node>(uiRoot, "BG/NewBest");
  Tran_Earned = Bind<Node>(uiRoot, "BG/Earned");
  Txt_Time = Bind<Text>(uiRoot, "BG/Time");
  Txt_Score = Bind<Text>(uiRoot, "BG/Score");
  Btn_Restart = Bind<UIButton>(uiRoot, "BG/Restart");
  Btn_Home = Bind<UIButton>(uiRoot, "BG/Home");
  Btn_Revive = Bind<UIButton>(uiRoot, "BG/Revive");
  Img_ReviveTip = Bind<Image>(uiRoot, "BG/ReviveTip");
}

}  // namespace tenfold
