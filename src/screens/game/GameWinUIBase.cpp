/*
 * Binds the win card's widgets by their prefab paths, everything except the root lying under the
 * panel "BG".
 */
#include "screens/game/GameWinUIBase.h"

#include "engine/scene/Text.h"
#include "uikit/UIButton.h"

namespace tenfold {

void GameWinUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Tran_BG = Bind<Node>(uiRoot, "BG");
  Tran_Badge = Bind<Node>(uiRoot, "BG/Badge");
  Tran_Stats = Bind<Node>(uiRoot, "BG/Stats");
  Tran_Confetti = Bind<Node>(uiRoot, "BG/Confetti");
  Tran_NewBest = Bind<Node>(uiRoot, "BG/NewBest");
  Tran_Earned = Bind<Node>(uiRoot, "BG/Earned");
  Tran_ModeLines = Bind<Node>(uiRoot, "BG/ModeLines");
  // Time and score are siblings of "Stats", not its children, so GameWinUI lifts them along with
  // it separately.
  Txt_Time = Bind<Text>(uiRoot, "BG/Time");
  Txt_Score = Bind<Text>(uiRoot, "BG/Score");
  Btn_Restart = Bind<UIButton>(uiRoot, "BG/Restart");
  Btn_Back = Bind<UIButton>(uiRoot, "BG/Back");
}

}  // namespace tenfold
