/*
 * Lets the target be moved over the visible board and hands its position to the scroll control
 * only on Save. OnShow swaps the menu and settings for the board and seeds the target; Save and
 * the back key both go through CloseGameUI, and OnClose then hides the board and reopens the menu,
 * not the settings.
 */
#include "ui/screens/BtnSettingUI.h"

#include "board/Map_Classic.h"
#include "foundation/Main.h"
#include "play/LevelManager.h"
#include "play/ScrollSpeedBtn.h"
#include "play/ScrollSpeedControl.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UIManager.h"
#include "ui/screens/ScreenStyle.h"

namespace tenfold {

namespace {
constexpr const char* kMenuUI = "MenuUI";
constexpr const char* kSettingUI = "SettingUI";
}  // namespace

void BtnSettingUI::OnInitialize(Node* uiRoot) {
  BtnSettingUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  _btnSetting = target ? &target->GetNode() : nullptr;
  if (Btn_Reset) Btn_Reset->onClick.AddListener([this] { BtnEvnt_Reset(); });
  if (Btn_Save) Btn_Save->onClick.AddListener([this] { BtnEvnt_Save(); });
}

void BtnSettingUI::OnShow(const UIArgs& args) {
  BtnSettingUIBase::OnShow(args);
  UIManager& ui = UIManager::Instance();
  ui.CloseGameUI(kMenuUI);
  ui.CloseGameUI(kSettingUI);
  ShowBoard(true);
  ScrollSpeedControl* control = ScrollSpeedControl::Current();
  // Without a current control the target is left alone, which on a reused tree means its last
  // place.
  if (_btnSetting && control) _btnSetting->Transform().anchoredPosition = control->AnchorPosition();
  Main::Instance().AddKeyEscapeEvt([this] { BtnEvnt_Back(); });
}

void BtnSettingUI::OnClose() {
  // Takes off whatever entry is on top, so entries pushed after this screen's own must already be
  // gone.
  Main::Instance().RemoveTopKeyEscapeEvt();
  ShowBoard(false);
  UIManager::Instance().ShowGameUI(kMenuUI);
  BtnSettingUIBase::OnClose();
}

void BtnSettingUI::ShowBoard(bool show) {
  // The classic board's view stands for every endless board.
  if (MapBase* board = LevelManager::Instance().Map_Classic) board->ShowMap(show);
}

void BtnSettingUI::BtnEvnt_Reset() {
  ScrollSpeedControl* control = ScrollSpeedControl::Current();
  // Moves the target only; leaving by the back key afterwards drops the preset.
  if (_btnSetting && control) _btnSetting->Transform().anchoredPosition = control->RightBtnPos.AnchorPosition;
}

void BtnSettingUI::BtnEvnt_Save() {
  if (ScrollSpeedControl* control = ScrollSpeedControl::Current(); control && _btnSetting) {
    const Vec2 at = _btnSetting->Transform().anchoredPosition;
    control->SetBtnPos(at.x, at.y);
  }
  UIManager::Instance().CloseGameUI(NAME);
}

void BtnSettingUI::BtnEvnt_Back() {
  UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace tenfold
