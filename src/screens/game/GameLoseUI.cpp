/*
 * Shows the result of a lost game and routes its three exits: revive, restart and home.
 * OnInitialize wires the earned row to LayOut, so each redraw of that row also restacks the card.
 * OnShow fills in the result and opens the earned row; OnClose closes it, which gives any props
 * left uncollected, and removes the back-key handler.
 */
#include "screens/game/GameLoseUI.h"

#include <string>

#include "board/seams/BoardSeams.h"
#include "board/seams/SoundNames.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "foundation/CommonFunction_Text.h"
#include "foundation/Main.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "screens/game/EndCardLayout.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void GameLoseUI::OnInitialize(Node* uiRoot) {
  GameLoseUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  BindingBtnEvent();
  _earned.Init(uiRoot);
  // Set before the first Open, whose refresh is what lays the card out when it is shown.
  _earned.SetOnChange([this] { LayOut(); });
  Node* decoration[] = {Tran_Badge, Tran_Confetti};
  // A text that was not found goes in as null, which Bind skips.
  Node* lifted[] = {Tran_Stats, Txt_Time ? &Txt_Time->GetNode() : nullptr,
                    Txt_Score ? &Txt_Score->GetNode() : nullptr};
  _layout.Bind(decoration, lifted);
}

void GameLoseUI::BindingBtnEvent() {
  if (Btn_Restart) Btn_Restart->onClick.AddListener([this] { BtnEvent_Restart(); });
  if (Btn_Home) Btn_Home->onClick.AddListener([this] { BtnEvent_Home(); });
  if (Btn_Revive) Btn_Revive->onClick.AddListener([this] { BtnEvent_Revive(); });
}

void GameLoseUI::OnShow(const UIArgs& args) {
  GameLoseUIBase::OnShow(args);
  _result = ArgsOr(args, GameResult{});
  // Overrides what the caller passed, so Result() reports a loss whatever the arguments held.
  _result.won = false;
  _result.newBestTime = false;  // a time counts only for a win
  if (Txt_Time) Txt_Time->text = CommonFunction::GetTimerString(_result.seconds);
  if (Txt_Score) Txt_Score->text = std::to_string(_result.score);
  // Must come before Open: that call leads to LayOut, which reserves room for the ribbon only if
  // it is already active.
  ShowNewBest(Tran_NewBest, _result);
  _earned.Open();
  BoardSeams::Get().Sound().PlayOneShot(Const::Sound::LoseGame);
  SetReviveShown(true);
  // The game has ended: back leaves it as Home does, rather than reaching the
  // pause beneath, which would offer to resume it.
  Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Home(); });
}

void GameLoseUI::LayOut() {
  // LayOut is public and also runs as a callback, so it checks the panel itself.
  if (!Tran_BG) return;
  Node* rows[] = {Tran_NewBest, Tran_Earned};
  _layout.Apply(*Tran_BG, rows);
}

void GameLoseUI::OnClose() {
  _earned.Close();
  Main::Instance().RemoveTopKeyEscapeEvt();
  SetReviveShown(false);
  GameLoseUIBase::OnClose();
}

void GameLoseUI::OnDestroy() {
  // Covers a screen destroyed without OnClose. After a normal close this does nothing, as the row
  // is no longer open.
  _earned.Close();
  GameLoseUIBase::OnDestroy();
}

void GameLoseUI::SetReviveShown(bool shown) {
  if (Btn_Revive) Btn_Revive->GetNode().SetActive(shown);
  if (Img_ReviveTip) Img_ReviveTip->GetNode().SetActive(shown);
}

void GameLoseUI::BtnEvent_Home() {
  UIManager::Instance().CloseGameUI(NAME);
  // The board is replaced before going to the menu, so the menu is reached with the fresh one in
  // place.
  LevelManager::Instance().ResetCurMapRandom();
  GameManager::Instance().BackToMenu();
}

void GameLoseUI::BtnEvent_Restart() {
  UIManager::Instance().CloseGameUI(NAME);
  GameManager::Instance().RestartGame();
}

void GameLoseUI::BtnEvent_Revive() {
  UIManager::Instance().CloseGameUI(NAME);
  // Acts on the current board, so unlike Home this path must not reset it first.
  LevelManager::Instance().LevelRevive();
}

}  // namespace tenfold
