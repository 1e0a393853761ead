/*
 * Shows the refresh offer for one score multiple and applies that same multiple to the board when
 * the offer is taken. OnShow copies the multiple out of the arguments into _dynamicMultiple, and
 * BtnEvent_Refresh reads it from there, so the number on screen and the number applied cannot
 * differ. Both buttons finish by closing the screen under its NAME.
 */
#include "screens/game/DynamicRefreshUI.h"

#include <string>

#include "board/Map_Dynamic.h"
#include "engine/scene/Text.h"
#include "foundation/Main.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/game/LevelManager.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenStyle.h"
#include "screens/common/ScreenText.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void DynamicRefreshUI::OnInitialize(Node* uiRoot) {
  DynamicRefreshUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  BindingBtnEvent();
}

void DynamicRefreshUI::BindingBtnEvent() {
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Close(); });
  if (Btn_Refresh) Btn_Refresh->onClick.AddListener([this] { BtnEvent_Refresh(); });
}

void DynamicRefreshUI::OnShow(const UIArgs& args) {
  DynamicRefreshUIBase::OnShow(args);
  _dynamicMultiple = ArgsOr(args, DynamicRefreshUIArgs{}).multiple;
  if (Txt_Multiple) Txt_Multiple->text = "x" + std::to_string(_dynamicMultiple);
  if (Txt_Content)
    Txt_Content->text =
        ScreenText::Format(ConfigManager::Instance().GetTextContent(kContentText), _dynamicMultiple);
  Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Close(); });
}

void DynamicRefreshUI::OnClose() {
  // Pairs with the AddKeyEscapeEvt in OnShow. It names no handler and takes the top one, so the
  // order of adding and removing matters.
  Main::Instance().RemoveTopKeyEscapeEvt();
  DynamicRefreshUIBase::OnClose();
}

void DynamicRefreshUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
}

void DynamicRefreshUI::BtnEvent_Refresh() {
  LevelManager& level = LevelManager::Instance();
  // The cast gives null for no board or another kind of board; the multiple is then skipped, but
  // the message and the close still follow.
  if (auto* board = dynamic_cast<Map_Dynamic*>(level.CurMap)) board->RefreshScoreMultiple(_dynamicMultiple);
  // After the refresh, so the game screen shows the raised multiple with it.
  MessageCenter::SendMessage(MessageID::MAP_DYNAMIC_CAN_REFRESH, false);
  UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace tenfold
