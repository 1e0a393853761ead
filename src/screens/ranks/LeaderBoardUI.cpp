/*
 * Draws the rankings from UserManager's login, profile and score flags and from the lists that
 * arrive as messages. OnShow subscribes and then calls OnLoginStateChange itself, to draw the
 * state as it already is. Turning a toggle on empties the list and requests a new one; the reply
 * reaches OnShowRankList, which stores it and restarts the grid, and the grid has its rows filled
 * through UpdateRow. Since those rows are read from _rankList, the list is changed before each
 * Init of the grid.
 */
#include "screens/ranks/LeaderBoardUI.h"

#include "engine/scene/Toggle.h"
#include "foundation/Main.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "platform/InlandSdkTools.h"
#include "play/leaderboard/LeaderBoardManager.h"
#include "play/leaderboard/UserManager.h"
#include "play/player/CommonFunction_Play.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIDynamic.h"
#include "uikit/UIManager.h"

namespace tenfold {

namespace {

void OnClick(UIButton* button, LeaderBoardUI* ui, void (LeaderBoardUI::*handler)()) {
  if (button) button->onClick.AddListener([ui, handler] { (ui->*handler)(); });
}

void Show(Node* node, bool on) {
  if (node) node->SetActive(on);
}

// English gets NameEN and every other language NameCN. The reference points into the band, so the
// band must outlive its use.
const std::string& BandName(const RankData& band) {
  return Main::Instance().CurrentLanguage() == EAppLanguage::English ? band.NameEN : band.NameCN;
}

}  // namespace

void LeaderBoardUI::OnInitialize(Node* uiRoot) {
  LeaderBoardUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  // Tran_User is bound by the base class, whose OnInitialize therefore has to run first.
  _userItem.Bind(Tran_User);
  // Set before the first Init of the grid, which depends on it to fill the rows.
  if (UIDynamic_Content)
    UIDynamic_Content->UpdateItem = [this](Node* item, int index) { UpdateRow(item, index); };
  BindingBtnEvent();
}

void LeaderBoardUI::BindingBtnEvent() {
  OnClick(Btn_Back, this, &LeaderBoardUI::BtnEvent_Back);
  OnClick(Btn_Share, this, &LeaderBoardUI::BtnEvent_Share);
  OnClick(Btn_InviteBtn, this, &LeaderBoardUI::BtnEvent_Share);
  OnClick(Btn_Login, this, &LeaderBoardUI::BtnEvent_Login);
  OnClick(Btn_NativeLogin, this, &LeaderBoardUI::BtnEvent_NativeLogin);
  if (Tog_Global) Tog_Global->onValueChanged.AddListener([this](bool on) { OnToggleGlobal(on); });
  if (Tog_Friend) Tog_Friend->onValueChanged.AddListener([this](bool on) { OnToggleFriend(on); });
}

void LeaderBoardUI::OnShow(const UIArgs& args) {
  LeaderBoardUIBase::OnShow(args);
  RefreshNativeBtn();
  // Listening starts before the first drawing, because that drawing may already request a list and
  // the reply comes as a message.
  AddListeners();
  OnLoginStateChange(UserManager::Instance().IsLogin);
  Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Back(); });
}

void LeaderBoardUI::OnClose() {
  Main::Instance().RemoveTopKeyEscapeEvt();
  RemoveListeners();
  LeaderBoardUIBase::OnClose();
}

void LeaderBoardUI::OnDestroy() {
  RemoveListeners();
  // The row items are keyed by the grid's nodes and bound to them, so they are dropped before the
  // base class's teardown.
  _rows.clear();
  LeaderBoardUIBase::OnDestroy();
}

void LeaderBoardUI::AddListeners() {
  if (_listening) return;
  MessageCenter::AddListener(MessageID::LOGIN_STATE_CHANGE,
                             MAKE_CALLBACK(this, &LeaderBoardUI::OnLoginStateChange));
  MessageCenter::AddListener(MessageID::GET_DB_USER_SCORE,
                             MAKE_CALLBACK(this, &LeaderBoardUI::OnGetUserScore));
  MessageCenter::AddListener(MessageID::NATIVE_LOGIN_STATE_CHANGE,
                             MAKE_CALLBACK(this, &LeaderBoardUI::OnNativeLoginStateChange));
  // Both list messages share one handler, which goes by _showingFriends and not by the message to
  // tell the lists apart.
  MessageCenter::AddListener(MessageID::UI_LEADERBOARD_SHOW_GLOBAL,
                             MAKE_CALLBACK(this, &LeaderBoardUI::OnShowRankList));
  MessageCenter::AddListener(MessageID::UI_LEADERBOARD_SHOW_FRIEND,
                             MAKE_CALLBACK(this, &LeaderBoardUI::OnShowRankList));
  _listening = true;
}

// Must mirror AddListeners entry by entry: a listener left behind would still be called after the
// screen is gone.
void LeaderBoardUI::RemoveListeners() {
  if (!_listening) return;
  MessageCenter::RemoveListener(MessageID::LOGIN_STATE_CHANGE,
                                MAKE_CALLBACK(this, &LeaderBoardUI::OnLoginStateChange));
  MessageCenter::RemoveListener(MessageID::GET_DB_USER_SCORE,
                                MAKE_CALLBACK(this, &LeaderBoardUI::OnGetUserScore));
  MessageCenter::RemoveListener(MessageID::NATIVE_LOGIN_STATE_CHANGE,
                                MAKE_CALLBACK(this, &LeaderBoardUI::OnNativeLoginStateChange));
  MessageCenter::RemoveListener(MessageID::UI_LEADERBOARD_SHOW_GLOBAL,
                                MAKE_CALLBACK(this, &LeaderBoardUI::OnShowRankList));
  MessageCenter::RemoveListener(MessageID::UI_LEADERBOARD_SHOW_FRIEND,
                                MAKE_CALLBACK(this, &LeaderBoardUI::OnShowRankList));
  _listening = false;
}

void LeaderBoardUI::RefreshNativeBtn() {
  if (Btn_NativeLogin) Btn_NativeLogin->GetNode().SetActive(!UserManager::Instance().IsNativeLogin());
}

void LeaderBoardUI::OnLoginStateChange(bool isLogin) {
  UserManager& user = UserManager::Instance();
  // Both panels are switched off first, so the branches below only turn on what applies.
  Show(Gobj_LoadingData, false);
  Show(Gobj_ContentReward, false);
  Show(Gobj_Toggles, isLogin);
  Show(Gobj_ScrollView, isLogin);
  Show(Gobj_NotLoginObj, !isLogin);
  if (isLogin) {
    // Signing in passes through stages. Without the profile the loading panel shows; with the
    // score known the global list is requested at once; until then OnGetUserScore is what asks for
    // it.
    if (!user.IsGetUser) Show(Gobj_LoadingData, true);
    if (user.IsGetScore) ShowGlobal();
  } else {
    ClearList();
    // A guest sees the reward notice only while the login reward hasn't been received.
    Show(Gobj_ContentReward, !user.IsGotLoginReward());
  }
  DrawUserLine();
}

void LeaderBoardUI::DrawUserLine() {
  UserManager& user = UserManager::Instance();
  LeaderBoardManager& board = LeaderBoardManager::Instance();
  const std::string& guestName = ConfigManager::Instance().GetTextContent(kGuestNameText);
  if (!user.IsLogin) {
    const int score = user.GuestScore();
    const RankData* band = board.GetRankDataByScore(score);
    const int max = band ? band->MaxScore : 0;
    _userItem.SetName(guestName);
    _userItem.SetScore(score, max);
    _userItem.SetRank(0);
    // A total of 300 in a band with MaxScore 1200 fills 0.25 of the bar. Without a band max is 0,
    // and the test keeps the bar empty instead of dividing by zero.
    _userItem.SetProgress(max > 0 ? static_cast<float>(score) / static_cast<float>(max) : 0.f);
    _userItem.SetRankName(band ? BandName(*band) : "");
    _userItem.ResetPictures();
    return;
  }
  // Signed in, but the profile isn't there yet: the guest name and zeros hold the line until a
  // later message redraws it.
  if (!user.IsGetUser) {
    _userItem.SetName(guestName);
    _userItem.SetScore(0);
    _userItem.SetRank(0);
    _userItem.SetProgress(0.f);
    _userItem.SetRankName("");
    _userItem.ResetPictures();
    return;
  }
  UserInfo info = user.UserInfo();
  if (!user.IsGetScore) {
    // info is a local copy, so zeroing the score changes what is drawn and not the stored user.
    info.Score = 0;
    _userItem.SetUser(info, 0);
    _userItem.SetProgress(0.f);
    _userItem.SetRankName("");
    return;
  }
  // Refreshed first, so that the band and the place read below belong to the current ranking.
  board.RefreshGlobalRank();
  const RankData* band = board.CurRankData();
  const int max = band ? band->MaxScore : 0;
  _userItem.SetUser(info, board.UserRank().Rank, max);
  _userItem.SetProgress(max > 0 ? static_cast<float>(info.Score) / static_cast<float>(max) : 0.f);
  _userItem.SetRankName(band ? BandName(*band) : "");
}

void LeaderBoardUI::OnGetUserScore() {
  DrawUserLine();
  ShowGlobal();
}

// Switching the toggle on requests the list through its listener. A toggle that is already on has
// no change to report, so its handler is called directly.
void LeaderBoardUI::ShowGlobal() {
  if (Tog_Global && !Tog_Global->IsOn())
    Tog_Global->SetIsOn(true);  // its handler asks for the list
  else
    OnToggleGlobal(true);
}

void LeaderBoardUI::OnNativeLoginStateChange() {
  RefreshNativeBtn();
  // The sign-in offer opens over the rankings as long as the login reward is outstanding.
  if (!UserManager::Instance().IsGotLoginReward()) UIManager::Instance().ShowGameUI("FBBindingUI");
}

// Runs for a guest and before each request, so the rows of one list don't stand under the other
// toggle while the reply is on its way.
void LeaderBoardUI::ClearList() {
  _rankList.clear();
  if (UIDynamic_Content) UIDynamic_Content->Init(0);
  Show(Gobj_NoFriends, false);
  PlaceInvite();
}

void LeaderBoardUI::OnToggleGlobal(bool on) {
  // The toggle that goes off reports as well; ignoring it leaves one request for each switch.
  if (!on) return;
  _showingFriends = false;
  ClearList();
  LeaderBoardManager::Instance().RequestLeaderboard(ELeaderboardType::Global);
}

void LeaderBoardUI::OnToggleFriend(bool on) {
  if (!on) return;
  _showingFriends = true;
  ClearList();
  LeaderBoardManager::Instance().RequestLeaderboard(ELeaderboardType::Friend);
}

void LeaderBoardUI::OnShowRankList(const std::vector<RankInfo>& list) {
  // Copied before Init, because UpdateRow reads the rows from this member by index.
  _rankList = list;
  if (UIDynamic_Content) UIDynamic_Content->Init(static_cast<int>(_rankList.size()));
  // Only the player: nobody else plays yet.
  Show(Gobj_NoFriends, _showingFriends && _rankList.size() <= 1);
  PlaceInvite();
}

void LeaderBoardUI::PlaceInvite() {
  if (!UIDynamic_Content) return;
  const UIDynamic& grid = *UIDynamic_Content;
  // Depends on the grid's current length, so it is worked out after each Init. With AppendSize.y
  // 150, a content length of 1000 and heightSpace 20, y is 150 - 1000 - 20 = -870, and the
  // no-friends note goes 100 lower, to -970.
  const float y = grid.AppendSize.y - grid.ContentLength() - grid.heightSpace;
  if (Btn_InviteBtn) Btn_InviteBtn->GetNode().Transform().anchoredPosition.y = y;
  if (Gobj_NoFriends) Gobj_NoFriends->Transform().anchoredPosition.y = y - 100.f;
}

void LeaderBoardUI::UpdateRow(Node* item, int index) {
  // With three entries, indexes 0 to 2 are drawn and 3 is ignored.
  if (!item || index < 0 || index >= static_cast<int>(_rankList.size())) return;
  // The first sight of a node creates an empty entry, which is then filled and bound once; a node
  // that comes back for another index keeps its item and only gets new data.
  auto& row = _rows[item];
  if (!row) {
    row = std::make_unique<RankItem>();
    row->Bind(item);
  }
  // The user's ID goes along so that the row can mark itself as the player's own.
  row->Init(_rankList[static_cast<std::size_t>(index)], UserManager::Instance().UserInfo().ID);
}

void LeaderBoardUI::BtnEvent_Back() {
  UIManager::Instance().CloseGameUI(NAME);
}

// Static, so it can be called without this screen; the host's result chooses between the two
// toasts.
void LeaderBoardUI::ShareGame() {
  const ConfigManager& config = ConfigManager::Instance();
  const bool shared = InlandSdkTools::Instance().ShareText(config.GetTextContent(kShareText));
  CommonFunction::ShowHint(config.GetTextContent(shared ? kSharedText : kShareFailedText));
}

void LeaderBoardUI::BtnEvent_Share() {
  ShareGame();
}

void LeaderBoardUI::BtnEvent_Login() {
  // Nothing is redrawn here: the outcome comes back through LOGIN_STATE_CHANGE.
  UserManager::Instance().Login("leader_board");
}

void LeaderBoardUI::BtnEvent_NativeLogin() {
  UserManager::Instance().NativeLogin();
}

}  // namespace tenfold
