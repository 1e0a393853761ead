/*
 * Fills the game screen's widget pointers by looking each one up by path under the root, after the
 * base class has initialised. The paths mirror the prefab's nesting, so a node renamed or moved
 * there needs the same change here.
 */
#include "screens/game/GameUIBase.h"

#include "engine/scene/Group.h"
#include "engine/scene/Text.h"
#include "uikit/UIButton.h"

namespace tenfold {

void GameUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Btn_Pause = Bind<UIButton>(uiRoot, "Pause");
  Txt_Timer = Bind<Text>(uiRoot, "Timer");
  Txt_Score = Bind<Text>(uiRoot, "Score");
  Txt_Multiple = Bind<Text>(uiRoot, "Multiple");
  CvsGrp_NormalBtn = Bind<Group>(uiRoot, "NormalBtn");
  Btn_Add = Bind<UIButton>(uiRoot, "NormalBtn/Add");
  Btn_Tip = Bind<UIButton>(uiRoot, "NormalBtn/Tip");
  Btn_Boom = Bind<UIButton>(uiRoot, "NormalBtn/Boom");
  Btn_Swap = Bind<UIButton>(uiRoot, "NormalBtn/Swap");
  Btn_Undo = Bind<UIButton>(uiRoot, "NormalBtn/Undo");
  Btn_Refresh = Bind<UIButton>(uiRoot, "NormalBtn/Refresh");
  // The counts share one group inside the normal row instead of sitting under their buttons, so a
  // prop's button and its number are separate nodes to update.
  CvsGrp_TipGroup = Bind<Group>(uiRoot, "NormalBtn/TipGroup");
  Txt_TipCount = Bind<Text>(uiRoot, "NormalBtn/TipGroup/TipCount");
  Txt_BoomCount = Bind<Text>(uiRoot, "NormalBtn/TipGroup/BoomCount");
  Txt_SwapCount = Bind<Text>(uiRoot, "NormalBtn/TipGroup/SwapCount");
  Txt_UndoCount = Bind<Text>(uiRoot, "NormalBtn/TipGroup/UndoCount");
  // This row and the swap row are siblings of the normal row, not children.
  CvsGrp_BoomBtn = Bind<Group>(uiRoot, "BoomBtn");
  Btn_Cancel = Bind<UIButton>(uiRoot, "BoomBtn/Cancel");
  Btn_Submit = Bind<UIButton>(uiRoot, "BoomBtn/Submit");
  CvsGrp_SwapBtn = Bind<Group>(uiRoot, "SwapBtn");
  Btn_SwapCancel = Bind<UIButton>(uiRoot, "SwapBtn/SwapCancel");
}

}  // namespace tenfold
