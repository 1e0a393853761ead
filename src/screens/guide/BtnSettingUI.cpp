/*
 * Lets the player place the scroll joystick by moving a target over the classic board. OnShow
 * swaps the menu for the board and copies the joystick's present position to the target. Reset
 * moves only the target; Save writes the target's position back through ScrollSpeedControl.
 * OnClose hides the board and reopens the menu whichever way the screen was left.
 */
#include "screens/guide/BtnSettingUI.h"

#include "board/Map_Classic.h"
#include "foundation/Main.h"
#include "play/game/LevelManager.h"
#include "play/input/ScrollSpeedBtn.h"
#include "play/input/ScrollSpeedControl.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

namespace {
constexpr const char* kMenuUI = "MenuUI";
}  // namespace

void BtnSettingUI::OnInitialize(Node* uiRoot) {
  BtnSettingUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  _btnSetting = target ? &target->GetNode() : nullptr;
  if (Btn_Reset) Btn_Reset->onClick.AddListener([this] { BtnEvent_Reset(); });
  if (Btn_Save) Btn_Save->onClick.AddListener([this] { BtnEvent_Save(); });
}

void BtnSettingUI::OnShow(const UIArgs& args) {
  BtnSettingUIBase::OnShow(args);
  _standIn.Enter();
  UIManager::Instance().CloseGameUI(kMenuUI);
  ShowBoard(true);
  ScrollSpeedControl* control = ScrollSpeedControl::Current();
  // With no control there is no position to copy, and the target stays where it was.
  if (_btnSetting && control) _btnSetting->Transform().anchoredPosition = control->AnchorPosition();
  Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Back(); });
}

void BtnSettingUI::OnClose() {
  Main::Instance().RemoveTopKeyEscapeEvt();
  ShowBoard(false);
  UIManager::Instance().ShowGameUI(kMenuUI);
  BtnSettingUIBase::OnClose();
  _standIn.Leave();
}

void BtnSettingUI::ShowBoard(bool show) {
  // The classic board's view stands for every endless board.
  if (MapBase* board = LevelManager::Instance().Map_Classic) board->ShowMap(show);
}

void BtnSettingUI::BtnEvent_Reset() {
  ScrollSpeedControl* control = ScrollSpeedControl::Current();
  if (_btnSetting && control) _btnSetting->Transform().anchoredPosition = control->RightBtnPos.AnchorPosition;
}

void BtnSettingUI::BtnEvent_Save() {
  if (ScrollSpeedControl* control = ScrollSpeedControl::Current(); control && _btnSetting) {
    const Vec2 at = _btnSetting->Transform().anchoredPosition;
    control->SetBtnPos(at.x, at.y);
  }
  UIManager::Instance().CloseGameUI(NAME);
}

// Closes without SetBtnPos, so a moved target is not stored.
void BtnSettingUI::BtnEvent_Back() {
  UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace tenfold
