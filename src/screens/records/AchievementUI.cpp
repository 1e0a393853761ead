/*
 * Builds one card per entry of AchieveList when the screen is initialized, then only updates those
 * cards on each show. BuildRows clones the template and stores the widgets of each card in _rows;
 * RefreshRows reads the completion state through the stored info pointers. The escape handler is
 * added on show and removed on close.
 */
#include "screens/records/AchievementDesUI.h"
#include "screens/records/AchievementUI.h"

#include <any>

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "foundation/Main.h"
#include "progress/achieve/AchieveManager.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenStyle.h"
#include "screens/common/ScreenText.h"
#include "screens/records/AchievementIcon.h"
#include "screens/records/AchievementTexts.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void AchievementUI::OnInitialize(Node* uiRoot) {
  AchievementUIBase::OnInitialize(uiRoot);
  if (Btn_BtnBack) Btn_BtnBack->onClick.AddListener([this] { BtnEvent_BtnBack(); });
  // Runs before AddPressFeedback so that the cloned cards are already under uiRoot when it is
  // called.
  BuildRows();
  ScreenStyle::AddPressFeedback(uiRoot);
}

void AchievementUI::BuildRows() {
  if (!Tran_Content || !Tran_Item) return;
  Tran_Item->SetActive(false);
  const Vec2 card = Tran_Item->Transform().sizeDelta;
  const auto& list = AchieveManager::Instance().AchieveList;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Node& node = Tran_Content->AddChild(Tran_Item->Clone());
    node.SetName("Item" + std::to_string(i + 1));
    const int column = static_cast<int>(i) % kColumns;
    const int row = static_cast<int>(i) / kColumns;
    // Columns are centred on x = 0: with three columns the factors are -1, 0 and 1 times card
    // width plus gap. Rows go downwards, so y is negative; index 4 lands in column 1, row 1.
    node.Transform().anchoredPosition = {
        (static_cast<float>(column) - (kColumns - 1) / 2.f) * (card.x + kCardGap),
        -static_cast<float>(row) * (card.y + kCardGap)};
    node.SetActive(true);
    Row r{list[i], &node, nullptr, nullptr, nullptr};
    if (Node* icon = node.Find("Face/Icon")) r.icon = icon->GetComponent<Image>();
    if (Node* name = node.Find("Face/Name")) r.name = name->GetComponent<Text>();
    r.check = node.Find("Face/Check");
    if (auto* button = node.GetComponent<UIButton>()) {
      // The click captures the info pointer, not the local Row, which is gone after this pass and
      // whose copy in _rows may move as the vector grows.
      const AchievementInfo* info = list[i];
      button->onClick.AddListener([this, info] { BtnEvent_Item(info); });
    }
    _rows.push_back(r);
  }
  // Rounds up so that a partly filled last row gets its full height: 7 entries give (7 + 2) / 3 =
  // 3 rows.
  const int rows = (static_cast<int>(list.size()) + kColumns - 1) / kColumns;
  Tran_Content->Transform().sizeDelta.y = static_cast<float>(rows) * (card.y + kCardGap);
}

void AchievementUI::RefreshRows() {
  int completed = 0;
  for (Row& row : _rows) {
    const bool done = row.info->Completed();
    completed += done ? 1 : 0;
    if (row.icon) row.icon->sprite = AchievementIconSprite(*row.info->Data, done);
    if (row.name) {
      row.name->text = AchievementName(*row.info->Data);
      row.name->color = done ? kCompletedColour : Rgba::White();
    }
    if (row.check) row.check->SetActive(done);
  }
  if (Txt_Summary) {
    std::string summary =
        ScreenText::Format(ConfigManager::Instance().GetTextContent(kSummaryText), completed);
    // The total is put in by hand, replacing the first "{1}" (three characters) still in the text;
    // a text without it stays as it is.
    if (const std::size_t at = summary.find("{1}"); at != std::string::npos)
      summary.replace(at, 3, std::to_string(_rows.size()));
    Txt_Summary->text = summary;
  }
}

void AchievementUI::OnShow(const UIArgs& args) {
  AchievementUIBase::OnShow(args);
  RefreshRows();
  Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_BtnBack(); });
}

void AchievementUI::OnClose() {
  // The removal names no handler and takes the top one, so each show needs exactly one close, and
  // handlers added later must be gone by then.
  Main::Instance().RemoveTopKeyEscapeEvt();
  AchievementUIBase::OnClose();
}

void AchievementUI::BtnEvent_BtnBack() {
  UIManager::Instance().CloseGameUI(NAME);
}

void AchievementUI::BtnEvent_Item(const AchievementInfo* info) {
  if (info) UIManager::Instance().ShowGameUI(AchievementDesUI::NAME, AchievementDesUIArgs{info});
}

}  // namespace tenfold
