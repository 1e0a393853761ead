/*
 * Shows one achievement passed in the screen's arguments, with its completed state deciding
 * between two looks. OnShow checks the arguments and calls Fill, which sets the icon, texts and
 * award cells and leaves the bar to ShowProgress. The award cells are matched by index with the
 * widgets bound in the base class. The back-key action added in OnShow is removed in OnClose.
 */
#include "screens/records/AchievementDesUI.h"

#include <string>

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "foundation/Main.h"
#include "progress/achieve/AchieveManager.h"
#include "progress/achieve/AchievementInfo.h"
#include "screens/common/ScreenStyle.h"
#include "screens/records/AchievementIcon.h"
#include "screens/records/AchievementProgress.h"
#include "screens/records/AchievementTexts.h"
#include "screens/records/CentredRow.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void AchievementDesUI::OnInitialize(Node* uiRoot) {
  AchievementDesUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Close(); });
}

void AchievementDesUI::OnShow(const UIArgs& args) {
  AchievementDesUIBase::OnShow(args);
  // Fill and ShowProgress dereference Data unchecked, so an entry without it is turned away here
  // and the widgets keep their content.
  if (const AchievementInfo* info = ArgsOr(args, AchievementDesUIArgs{}).info; info && info->Data)
    Fill(*info);
  // Added even when nothing was filled, because OnClose removes one action in either case.
  Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Close(); });
}

void AchievementDesUI::Fill(const AchievementInfo& info) {
  const AchievementData& record = *info.Data;
  const bool done = info.Completed();
  if (Img_Icon) Img_Icon->sprite = AchievementIconSprite(record, done);
  if (Txt_Name) Txt_Name->text = AchievementName(record);
  if (Txt_Des) Txt_Des->text = done ? AchievementDone(record) : AchievementTodo(record);
  // The order must match kAwardCells: Tip, Bomb, Undo, Swap.
  const int awards[] = {record.AwardTip, record.AwardBomb, record.AwardUndo, record.AwardSwap};
  int shown = 0;
  for (std::size_t i = 0; i < Gobj_Awards.size(); ++i) {
    if (Gobj_Awards[i]) Gobj_Awards[i]->SetActive(awards[i] > 0);
    if (Txt_AwardNums[i]) Txt_AwardNums[i]->text = "+" + std::to_string(awards[i]);
    if (Gobj_AwardGot[i]) Gobj_AwardGot[i]->SetActive(done);
    shown += awards[i] > 0 ? 1 : 0;
  }
  // Has to follow the loop, which decides which cells are shown.
  CentreShownCells(Gobj_Awards, kCellPitch);
  ShowProgress(info);
  // An achievement with no awards shows neither label; otherwise exactly one of the two is active.
  if (Gobj_AwardLabel) Gobj_AwardLabel->SetActive(!done && shown > 0);
  if (Gobj_Got) Gobj_Got->SetActive(done && shown > 0);
}

void AchievementDesUI::ShowProgress(const AchievementInfo& info) {
  if (Gobj_Progress) Gobj_Progress->SetActive(!info.Completed());
  // A completed achievement hides the bar, so its progress is not looked up.
  if (info.Completed()) return;
  const AchievementProgressView view =
      DescribeProgress(*info.Data, AchieveManager::Instance().GetAchieveProgress(info.Data->Type));
  if (Txt_Progress) Txt_Progress->text = view.text;
  // The fill's width is a share of the bar's: a 300 wide bar at 0.5 gives 150.
  if (Tran_ProgressFill && Gobj_Progress)
    Tran_ProgressFill->Transform().sizeDelta.x = Gobj_Progress->Transform().sizeDelta.x * view.fraction;
}

void AchievementDesUI::OnClose() {
  Main::Instance().RemoveTopKeyEscapeEvt();
  AchievementDesUIBase::OnClose();
}

void AchievementDesUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace tenfold
