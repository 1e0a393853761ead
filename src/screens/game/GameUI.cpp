/*
 * Turns board messages into header texts and button states, and button taps into calls to the game
 * controller, the aiming handlers or another screen. OnShow adds the listeners, writes the current
 * score and time, cancels leftover aiming and restores the normal button row before it installs
 * the back key and the no-touch timer; OnClose takes these down again. _choosingBoom and
 * _choosingSwap record an aiming in progress, and the back key, the pause and the next OnShow read
 * them to cancel it.
 */
#include "screens/game/DynamicRefreshUI.h"
#include "screens/game/GameUI.h"

#include <string>

#include "board/MapBase.h"
#include "board/Map_Classic.h"
#include "board/Map_Dynamic.h"
#include "board/Map_Tutorial.h"
#include "board/cmd/MapCmdManager.h"
#include "board/records/MapSaver.h"
#include "engine/scene/Group.h"
#include "engine/scene/Text.h"
#include "foundation/CommonFunction_Text.h"
#include "foundation/Context.h"
#include "foundation/Main.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "platform/LifecycleManager.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/guide/GuideManager.h"
#include "play/input/NoTouchHandler.h"
#include "play/input/SelectHandler.h"
#include "play/player/HintManager.h"
#include "play/player/PlayRules.h"
#include "play/player/PlayerData.h"
#include "play/presentation/BoomSelectHandler.h"
#include "play/presentation/FlyScoreControl.h"
#include "play/presentation/SwapSelectHandler.h"
#include "play/rewards/PropGiftManager.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenStyle.h"
#include "screens/common/ScreenText.h"
#include "uikit/CommonFunction_Canvas.h"
#include "uikit/SceneHolder.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

namespace {
// Takes a pointer to a GameUI method, so each button is bound in one line and a missing button is
// skipped.
void OnClick(UIButton* button, GameUI* ui, void (GameUI::*handler)()) {
  if (button) button->onClick.AddListener([ui, handler] { (ui->*handler)(); });
}
void SetActive(UIButton* button, bool active) {
  if (button) button->GetNode().SetActive(active);
}
}  // namespace

std::string GameUI::CountText(int count) {
  // 99 is still written out and 100 becomes "99+", which keeps the badge to three characters.
  if (count > 99) return "99+";
  return count <= 0 ? kNoCountText : std::to_string(count);
}

void GameUI::OnInitialize(Node* uiRoot) {
  GameUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  BindingBtnEvent();
  // The item gets null when the root is missing, whereas the other two parts search the root
  // themselves.
  _rankItem.Init(uiRoot ? uiRoot->Find("RankItem") : nullptr);
  _clearable.Init(uiRoot);
  _modeColumn.Init(uiRoot);
}

void GameUI::BindingBtnEvent() {
  OnClick(Btn_Pause, this, &GameUI::BtnEvent_Pause);
  OnClick(Btn_Add, this, &GameUI::BtnEvent_Add);
  OnClick(Btn_Tip, this, &GameUI::BtnEvent_Tip);
  OnClick(Btn_Undo, this, &GameUI::BtnEvent_Undo);
  OnClick(Btn_Boom, this, &GameUI::BtnEvent_Boom);
  OnClick(Btn_Swap, this, &GameUI::BtnEvent_Swap);
  OnClick(Btn_Submit, this, &GameUI::BtnEvent_Submit);
  OnClick(Btn_Cancel, this, &GameUI::BtnEvent_Cancel);
  OnClick(Btn_SwapCancel, this, &GameUI::BtnEvent_SwapCancel);
  OnClick(Btn_Refresh, this, &GameUI::BtnEvent_Refresh);
}

void GameUI::OnShow(const UIArgs& args) {
  GameUIBase::OnShow(args);
  RegisterLandingPlaces();
  AddListeners();

  int score = 0;
  int seconds = 0;
  // A board without a saver, or no board at all, starts the header at zero.
  if (MapBase* map = LevelManager::Instance().CurMap; map && map->HasMapSaver()) {
    score = map->GetMapSaver().CurScore();
    seconds = map->GetMapSaver().CurTimer();
  }
  // The message handlers are called directly, so the header is right before the first message
  // arrives.
  OnScoreChange(score);
  OnUpdateTimer(seconds);

  // A swap still being chosen when the last game ended (its completion
  // arrives after the screen closed) must not survive into this game: the
  // normal row comes back only with the choice left.
  if (_choosingSwap) BtnEvent_SwapCancel();
  if (_choosingBoom) BtnEvent_Cancel();
  ShowNormalRow();
  // Starting states only: OnMapIsFull and OnMapCanUndo change them when the board reports.
  ScreenStyle::SetButtonEnabled(Btn_Add, true);
  ScreenStyle::SetButtonEnabled(Btn_Undo, true);
  // Brings back the add button too, as the two share one place, and stops the refresh button's
  // attention effect.
  ShowRefreshBtn(false);
  SetAllPropCounts();
  _flyScore = SceneHolder::Instance().Current().Find(kFlyScorePath);
  // Needs the line above: FlyScore() resolves the handle that was just found in the current scene.
  if (FlyScoreControl* fly = FlyScore()) fly->OnShow();
  _rankItem.Show();
  _clearable.Show();
  _modeColumn.Show();

  // Added once per show and removed in OnClose by taking the top handler.
  Main::Instance().AddKeyEscapeEvt([this] { AnswerBackKey(); });
  // Coming back to the app opens the pause screen through the same path as a tap, including its
  // check for a game already paused.
  LifecycleManager::Instance().OnEnterForeground.Add(MAKE_CALLBACK(this, &GameUI::BtnEvent_Pause));
  NoTouchHandler::Instance().StartTimer(Const::NoActionTime, [this] { OnNoTouch(); });
}

void GameUI::OnClose() {
  // Removed here so that returning to the app after this screen has closed does not open a pause
  // screen.
  LifecycleManager::Instance().OnEnterForeground.Remove(MAKE_CALLBACK(this, &GameUI::BtnEvent_Pause));
  _rankItem.Close();
  _clearable.Close();
  _modeColumn.Close();
  NoTouchHandler::Instance().StopTimer();
  Main::Instance().RemoveTopKeyEscapeEvt();
  RemoveListeners();
  // Effects may still be playing on the buttons; stopping them here keeps them from carrying over
  // to the next show.
  _addAttention.Idle();
  _refreshAttention.Idle();
  _tipAttention.Idle();
  if (FlyScoreControl* fly = FlyScore()) fly->OnClose();
  GameUIBase::OnClose();
}

FlyScoreControl* GameUI::FlyScore() const {
  // The handle is resolved on each use, as the node can be gone by the time the screen closes;
  // callers must accept null.
  Node* node = _flyScore.Get();
  return node ? node->GetComponent<FlyScoreControl>() : nullptr;
}

void GameUI::OnDestroy() {
  // Repeats part of OnClose for a screen destroyed while still showing. After a normal close the
  // _listening flag makes this a no-op.
  RemoveListeners();
  _clearable.Close();
  _modeColumn.Close();
  GameUIBase::OnDestroy();
}

void GameUI::AddListeners() {
  // One flag covers the whole set, so a repeated show cannot register handlers twice. A listener
  // added below needs its match in RemoveListeners.
  if (_listening) return;
  _listening = true;
  MessageCenter::AddListener(MessageID::MAP_UPDATE_TIMER, MAKE_CALLBACK(this, &GameUI::OnUpdateTimer));
  MessageCenter::AddListener(MessageID::MAP_SCORE_CHANGE, MAKE_CALLBACK(this, &GameUI::OnScoreChange));
  MessageCenter::AddListener(MessageID::MAP_IS_FULL, MAKE_CALLBACK(this, &GameUI::OnMapIsFull));
  MessageCenter::AddListener(MessageID::MAP_CAN_UNDO, MAKE_CALLBACK(this, &GameUI::OnMapCanUndo));
  MessageCenter::AddListener(MessageID::MAP_DYNAMIC_CAN_REFRESH,
                             MAKE_CALLBACK(this, &GameUI::OnDynamicCanRefresh));
  MessageCenter::AddListener(MessageID::UI_UPDATE_PROPNUM, MAKE_CALLBACK(this, &GameUI::OnUpdatePropNum));
  GameManager::Instance().OnSwapDone.Add(MAKE_CALLBACK(this, &GameUI::OnSwapComplete));
  MessageCenter::AddListener(MessageID::GUIDE_ADD_BTN_GUIDE, MAKE_CALLBACK(this, &GameUI::OnAddBtnGuide));
}

void GameUI::RemoveListeners() {
  if (!_listening) return;
  _listening = false;
  MessageCenter::RemoveListener(MessageID::MAP_UPDATE_TIMER, MAKE_CALLBACK(this, &GameUI::OnUpdateTimer));
  MessageCenter::RemoveListener(MessageID::MAP_SCORE_CHANGE, MAKE_CALLBACK(this, &GameUI::OnScoreChange));
  MessageCenter::RemoveListener(MessageID::MAP_IS_FULL, MAKE_CALLBACK(this, &GameUI::OnMapIsFull));
  MessageCenter::RemoveListener(MessageID::MAP_CAN_UNDO, MAKE_CALLBACK(this, &GameUI::OnMapCanUndo));
  MessageCenter::RemoveListener(MessageID::MAP_DYNAMIC_CAN_REFRESH,
                                MAKE_CALLBACK(this, &GameUI::OnDynamicCanRefresh));
  MessageCenter::RemoveListener(MessageID::UI_UPDATE_PROPNUM, MAKE_CALLBACK(this, &GameUI::OnUpdatePropNum));
  // The game controller may have gone first (the run's end).
  if (GameManager* game = GameManager::FindInstance())
    game->OnSwapDone.Remove(MAKE_CALLBACK(this, &GameUI::OnSwapComplete));
  MessageCenter::RemoveListener(MessageID::GUIDE_ADD_BTN_GUIDE, MAKE_CALLBACK(this, &GameUI::OnAddBtnGuide));
}

// The back key (Escape, a controller's B) first takes back what the player
// is in the middle of: the bomb's or the swap's aiming, a selected cell; only
// then does it pause.
void GameUI::AnswerBackKey() {
  if (_choosingBoom) {
    BtnEvent_Cancel();
    return;
  }
  if (_choosingSwap) {
    BtnEvent_SwapCancel();
    return;
  }
  SelectHandler& select = SelectHandler::Instance();
  // In a paused game the selection is left alone and the key goes on to BtnEvent_Pause, which then
  // returns at once.
  if (!GameManager::Instance().IsPause() && !select.SelectNums().empty()) {
    select.ClearSelectList();
    return;
  }
  BtnEvent_Pause();
}

// --- buttons ---

void GameUI::BtnEvent_Pause() {
  // A game held still already (the pause screen is up, or a mode's
  // explanation covers the board) gets no pause screen on top: closing it
  // would set the clock running under the explanation.
  if (GameManager::Instance().IsPause()) return;
  // Aiming is cancelled before the pause screen opens, so the game resumes with the normal
  // buttons.
  if (_choosingBoom) BtnEvent_Cancel();
  if (_choosingSwap) BtnEvent_SwapCancel();
  UIManager::Instance().ShowGameUI("PauseUI");
}

void GameUI::BtnEvent_Add() {
  // The effect stops only when the guide reports this tap as finishing it; the numbers are added
  // either way.
  if (GuideManager::Instance().AddBtnGuideFinish()) _addAttention.Idle();
  GameManager::Instance().UserAct_AddNewNodes();
}

void GameUI::BtnEvent_Tip() {
  // Stopped before the stock check, so the tap ends the hint effect even when no tips are left.
  _tipAttention.Idle();
  if (PlayerData::Instance().IsPropEmpty(EPropType::Tip, true)) return;
  GameManager::Instance().UserAct_Tip();
}

void GameUI::BtnEvent_Undo() {
  if (PlayerData::Instance().IsPropEmpty(EPropType::Undo, true)) return;
  GameManager::Instance().UserAct_Undo();
}

void GameUI::BtnEvent_Boom() {
  if (PlayerData::Instance().IsPropEmpty(EPropType::Boom, true)) return;
  // The normal row is disabled while aiming, so no other prop or new numbers can be started
  // halfway. Submit and Cancel are the ways back.
  CommonFunction::SetCanvasGroupEnable(CvsGrp_NormalBtn, false);
  CommonFunction::SetCanvasGroupEnable(CvsGrp_BoomBtn, true);
  BoomSelectHandler::Instance().EnableHandler();
  // No prop has been asked for yet; BtnEvent_Submit is what commits the bomb.
  _choosingBoom = true;
}

void GameUI::BtnEvent_Swap() {
  if (PlayerData::Instance().IsPropEmpty(EPropType::Swap, true)) return;
  CommonFunction::SetCanvasGroupEnable(CvsGrp_NormalBtn, false);
  CommonFunction::SetCanvasGroupEnable(CvsGrp_SwapBtn, true);
  SwapSelectHandler::Instance().EnableHandler();
  // The swap has no submit button: the aiming ends through OnSwapComplete or a cancel.
  _choosingSwap = true;
}

void GameUI::BtnEvent_Submit() {
  if (!BoomSelectHandler::Instance().SubmitTheBoom()) return;  // no centre yet: keep aiming
  CommonFunction::SetCanvasGroupEnable(CvsGrp_NormalBtn, true);
  CommonFunction::SetCanvasGroupEnable(CvsGrp_BoomBtn, false);
  _choosingBoom = false;
}

// Also called by the back key, the pause and OnShow, so it has to restore everything BtnEvent_Boom
// changed: both rows, the handler and the flag.
void GameUI::BtnEvent_Cancel() {
  CommonFunction::SetCanvasGroupEnable(CvsGrp_NormalBtn, true);
  CommonFunction::SetCanvasGroupEnable(CvsGrp_BoomBtn, false);
  BoomSelectHandler::Instance().DisableHandler();
  _choosingBoom = false;
}

void GameUI::BtnEvent_SwapCancel() {
  CommonFunction::SetCanvasGroupEnable(CvsGrp_NormalBtn, true);
  CommonFunction::SetCanvasGroupEnable(CvsGrp_SwapBtn, false);
  SwapSelectHandler::Instance().DisableHandler();
  _choosingSwap = false;
}

void GameUI::BtnEvent_Refresh() {
  if (GuideManager::Instance().RefreshBtnGuideFinish()) _refreshAttention.Idle();
  // Passes the multiple drawn when the refresh became available. Nothing is drawn here, so closing
  // the offer and opening it again shows the same number.
  UIManager::Instance().ShowGameUI(DynamicRefreshUI::NAME, DynamicRefreshUIArgs{_dynamicMultiple});
}

// --- messages ---

void GameUI::OnUpdateTimer(int seconds) {
  if (Txt_Timer) Txt_Timer->text = CommonFunction::GetTimerString(seconds);
}

void GameUI::OnScoreChange(int score) {
  if (Txt_Score) Txt_Score->text = std::to_string(score);
  // Keeps the multiple beside the score current without a message of its own.
  ShowScoreMultiple();
}

void GameUI::ShowScoreMultiple() {
  if (!Txt_Multiple) return;
  // A missing board casts to null as well, so the multiple is hidden for both no board and a board
  // of another kind.
  const auto* dynamic = dynamic_cast<const Map_Dynamic*>(LevelManager::Instance().CurMap);
  Txt_Multiple->GetNode().SetActive(dynamic != nullptr);
  if (dynamic) Txt_Multiple->text = "×" + std::to_string(dynamic->ScoreMultiple());
}

void GameUI::OnMapIsFull(bool isFull) {
  ScreenStyle::SetButtonEnabled(Btn_Add, !isFull);
  // Told once each time a classic board gets stuck: full, so no numbers can be
  // added, and no pair left. (Easy boards still have sums, and the dynamic
  // board offers its refresh instead.)
  auto* board = dynamic_cast<Map_Classic*>(LevelManager::Instance().CurMap);
  // The order matters: the null check guards the member calls after it. The tutorial is excluded
  // although it passes the cast to Map_Classic, and an empty NodeList means no numbers are left,
  // which is not being stuck.
  const bool stuck = isFull && board != nullptr && dynamic_cast<Map_Tutorial*>(board) == nullptr &&
                     !board->NodeList.empty() && !board->IsCanMerge();
  if (stuck && !_stuckShown) ShowStuckBoard();
  // Remembers the last state so that only the change to stuck opens the box. Repeated messages on
  // a stuck board stay quiet; once the board is reported free, the next time it gets stuck is told
  // again.
  _stuckShown = stuck;
}

void GameUI::ShowStuckBoard() {
  ConfigManager& config = ConfigManager::Instance();
  PlayerData& player = PlayerData::Instance();
  std::string props;
  // Appends one prop name if it can be used and is in stock, with a separator before every name
  // but the first. With 2 bombs, no swaps and a usable undo in stock, the list is the bomb, a
  // separator and the undo.
  const auto offer = [&](EPropType type, int textId, bool usable) {
    if (!usable || player.GetPropCount(type) <= 0) return;
    if (!props.empty()) props += config.GetTextContent(kListSeparatorText);
    props += config.GetTextContent(textId);
  };
  offer(EPropType::Boom, kBombText, true);
  offer(EPropType::Swap, kSwapText, true);
  // An undo in stock is no help when there is no move to take back, so the command history is
  // asked as well.
  offer(EPropType::Undo, kUndoText, MapCmdManager::Instance().CanUndo());
  // With nothing to offer, a plain text is used, since the other one has a slot that would be left
  // empty.
  const std::string content = props.empty() ? config.GetTextContent(kStuckText)
                                            : ScreenText::Format(config.GetTextContent(kStuckPropsText), props);
  // The first callback restarts the game; the empty second one leaves the board as it is.
  HintManager::Instance().ShowMessageBox(
      content, [] { GameManager::Instance().PauseToRestartGame(); }, {}, config.GetTextContent(kNewGameText),
      config.GetTextContent(kKeepPlayingText), config.GetTextContent(kStuckTitleText));
}

void GameUI::OnMapCanUndo(bool canUndo) {
  ScreenStyle::SetButtonEnabled(Btn_Undo, canUndo);
}

void GameUI::OnDynamicCanRefresh(bool canRefresh) {
  ShowScoreMultiple();
  // Drawn once each time a refresh becomes available, not at the tap. A message of false leaves
  // the old value, which the next true replaces before the button shows.
  if (canRefresh)
    _dynamicMultiple = Context::Current().GlobalRandom().Range(kMinRefreshMultiple, kMaxRefreshMultiple + 1);
  ShowRefreshBtn(canRefresh);
}

void GameUI::OnUpdatePropNum(EPropType type) {
  SetPropCount(type);
}

void GameUI::OnSwapComplete() {
  // A finished swap needs the same cleanup as a cancelled one: the normal row back, the handler
  // off and the flag cleared.
  BtnEvent_SwapCancel();
}

void GameUI::OnAddBtnGuide() {
  if (Btn_Add) _addAttention.Play(&Btn_Add->GetNode());
}

void GameUI::OnNoTouch() {
  // Runs when the no-touch timer started in OnShow fires; a tap on the tip button or closing the
  // screen stops the effect.
  if (Btn_Tip) _tipAttention.Play(&Btn_Tip->GetNode());
}

// --- helpers ---

void GameUI::RegisterLandingPlaces() {
  PropGiftManager& gifts = PropGiftManager::Instance();
  const auto place = [&gifts](EPropType type, UIButton* button) {
    // Null is passed on for a missing button, so a place from an earlier show is not kept.
    gifts.SetFlyItemPos(type, button ? &button->GetNode() : nullptr);
  };
  place(EPropType::Tip, Btn_Tip);
  place(EPropType::Boom, Btn_Boom);
  place(EPropType::Undo, Btn_Undo);
  place(EPropType::Swap, Btn_Swap);
}

void GameUI::SetPropCount(EPropType type) {
  Text* text = nullptr;
  switch (type) {
    case EPropType::Tip:
      text = Txt_TipCount;
      break;
    case EPropType::Boom:
      text = Txt_BoomCount;
      break;
    case EPropType::Undo:
      text = Txt_UndoCount;
      break;
    case EPropType::Swap:
      text = Txt_SwapCount;
      break;
  }
  // Covers both a missing widget and a type without a case above.
  if (!text) return;
  const int count = PlayerData::Instance().GetPropCount(type);
  // Read once, before the line below can overwrite it; 0 means not read yet. The first text's size
  // then serves all four counts.
  if (_countFontSize == 0) _countFontSize = text->fontSize;  // the template's
  text->text = CountText(count);
  // Set on every update, so a count that drops from 100 to 99 gets the template's size back.
  text->fontSize = count > 99 ? kLongCountFontSize : _countFontSize;
}

void GameUI::SetAllPropCounts() {
  for (EPropType type : {EPropType::Tip, EPropType::Boom, EPropType::Undo, EPropType::Swap})
    SetPropCount(type);
}

void GameUI::ShowRefreshBtn(bool show) {
  // The two buttons take turns: one is active exactly when the other is not, so while a refresh is
  // on offer no numbers can be added from here.
  SetActive(Btn_Add, !show);
  SetActive(Btn_Refresh, show);
  if (!show) {
    _refreshAttention.Idle();
    return;
  }
  // The effect plays only while the guide still wants to point the button out; otherwise it just
  // appears.
  if (GuideManager::Instance().NeedShowRefreshBtnGuide() && Btn_Refresh)
    _refreshAttention.Play(&Btn_Refresh->GetNode());
}

void GameUI::ShowNormalRow() {
  // Sets all three rows, so the result does not depend on which one was enabled before.
  CommonFunction::SetCanvasGroupEnable(CvsGrp_NormalBtn, true);
  CommonFunction::SetCanvasGroupEnable(CvsGrp_BoomBtn, false);
  CommonFunction::SetCanvasGroupEnable(CvsGrp_SwapBtn, false);
}

}  // namespace tenfold
