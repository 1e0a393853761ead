/*
 * Runs the win card from the finished game's result. Setup wires the buttons and lets a change in
 * the earned list restack the rows; showing fills the texts and the mode's lines before that list
 * opens. Both ways out close the card, then hand over to GameManager.
 */
#include "screens/game/GameWinUI.h"

#include <string>

#include "board/seams/BoardSeams.h"
#include "board/seams/SoundNames.h"
#include "engine/scene/Text.h"
#include "foundation/CommonFunction_Text.h"
#include "foundation/Main.h"
#include "play/game/GameManager.h"
#include "screens/game/EndCardLayout.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void GameWinUI::OnInitialize(Node* uiRoot) {
  GameWinUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  BindingBtnEvent();
  _earned.Init(uiRoot);
  _dailyLines.Init(uiRoot);
  _shortestLine.Init(uiRoot);
  _earned.SetOnChange([this] { LayOut(); });
  Node* decoration[] = {Tran_Badge, Tran_Confetti};
  // The two texts are optional, so each is checked before its node is taken; a missing one goes in
  // as null.
  Node* lifted[] = {Tran_Stats, Txt_Time ? &Txt_Time->GetNode() : nullptr,
                    Txt_Score ? &Txt_Score->GetNode() : nullptr};
  _layout.Bind(decoration, lifted);
}

void GameWinUI::BindingBtnEvent() {
  if (Btn_Restart) Btn_Restart->onClick.AddListener([this] { BtnEvent_Restart(); });
  if (Btn_Back) Btn_Back->onClick.AddListener([this] { BtnEvent_Back(); });
}

void GameWinUI::OnShow(const UIArgs& args) {
  GameWinUIBase::OnShow(args);
  // Without arguments the card falls back to a default GameResult. The win flag is set either way,
  // before the result is passed on below.
  _result = ArgsOr(args, GameResult{});
  _result.won = true;
  if (Txt_Time) Txt_Time->text = CommonFunction::GetTimerString(_result.seconds);
  if (Txt_Score) Txt_Score->text = std::to_string(_result.score);
  ShowNewBest(Tran_NewBest, _result);
  // A mode's own lines: hidden unless the mode fills them in (the daily
  // deal's streak, result and Share; the steps against the shortest way).
  if (Tran_ModeLines) Tran_ModeLines->SetActive(false);
  // These two come after the hiding above, which would otherwise take away what they had just put
  // up.
  _dailyLines.Show(_result);
  _shortestLine.Show(_result);
  // From now on what the game earned is listed here (LayOut follows).
  _earned.Open();
  BoardSeams::Get().Sound().PlayOneShot(Const::Sound::WinGame);
  // Paired with the removal in OnClose, which takes off the topmost handler, so handlers added
  // later must be gone by then.
  Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Back(); });
}

void GameWinUI::LayOut() {
  // The panel is dereferenced below, so without it there is nothing to lay out.
  if (!Tran_BG) return;
  Node* rows[] = {Tran_NewBest, Tran_ModeLines, Tran_Earned};
  _layout.Apply(*Tran_BG, rows);
}

void GameWinUI::OnClose() {
  _earned.Close();
  _shortestLine.Close();
  Main::Instance().RemoveTopKeyEscapeEvt();
  GameWinUIBase::OnClose();
}

void GameWinUI::OnDestroy() {
  // Destroying a card that was already closed runs these two a second time, so both must bear
  // being closed twice.
  _earned.Close();
  _shortestLine.Close();
  GameWinUIBase::OnDestroy();
}

void GameWinUI::BtnEvent_Back() {
  UIManager::Instance().CloseGameUI(NAME);
  GameManager::Instance().BackToMenu();
}

void GameWinUI::BtnEvent_Restart() {
  UIManager::Instance().CloseGameUI(NAME);
  GameManager::Instance().RestartGame();
}

}  // namespace tenfold
