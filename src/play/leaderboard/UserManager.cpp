#include "play/leaderboard/UserManager.h"

#include <algorithm>
#include <limits>

#include "board/seams/BoardSeams.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/Scheduler.h"
#include "platform/UserSDK.h"
#include "play/leaderboard/LeaderBoardConst.h"
#include "play/leaderboard/RankReward.h"
#include "play/player/CommonFunction_Play.h"
#include "progress/config/ConfigManager.h"

namespace tenfold {

namespace {

// A lifelong total only grows; it stops at the largest int rather than wrap.
int AddClamped(int total, int score) {
  if (total > std::numeric_limits<int>::max() - score) return std::numeric_limits<int>::max();
  return total + score;
}

}  // namespace

const std::vector<ShopDataItem>& UserManager::LoginRewards() {
  static const std::vector<ShopDataItem> items{{EPropType::Tip, 2}, {EPropType::Undo, 1}};
  return items;
}

UserManager::~UserManager() {
  if (!_installed) return;
  if (BoardSeams* seams = BoardSeams::FindInstance(); seams && &seams->User() == this)
    seams->SetUser(nullptr);
}

void UserManager::Initialize() {
  UserSDK& sdk = UserSDK::Instance();
  sdk.SetCallbacks([this](bool ok) { OnUserLogin(ok); },
                   [this](const tenfold::UserInfo& u) { OnGetUserInfo(u); },
                   [this](const tenfold::UserInfo& u) { OnUserGetScore(u); });
  _guestScore.emplace(kGuestScoreKey, 0);
  _isGotLoginReward.emplace(kGotLoginRewardKey, false);
  _isNativeLogin.emplace(kNativeLoginKey, true);
  BoardSeams::Get().SetUser(this);
  _installed = true;
  sdk.Initialize();
}

void UserManager::Login(const std::string& scene) {
  _loginScene = scene;
  _initiativeLogin = true;
  UserSDK::Instance().Login([this](bool ok) { OnUserLogin(ok); },
                            [this](const tenfold::UserInfo& u) { OnGetUserInfo(u); },
                            [this](const tenfold::UserInfo& u) { OnUserGetScore(u); });
}

void UserManager::NativeLogin() {
  UserSDK::Instance().NativeLogin([this](bool ok) {
    if (!ok) return;
    if (_isNativeLogin) _isNativeLogin->SetValue(true);
    MessageCenter::SendMessage(MessageID::NATIVE_LOGIN_STATE_CHANGE);
  });
}

void UserManager::Logout() {
  // A guest has nothing to sign out of: no message, no "signed out" notice.
  if (!IsLogin) return;
  UserSDK::Instance().Logout();
  IsLogin = IsGetUser = IsGetScore = false;
  _userInfo = {};
  _initiativeLogin = false;
  MessageCenter::SendMessage(MessageID::LOGIN_STATE_CHANGE, false);
  CommonFunction::ShowHint(ConfigManager::Instance().GetTextContent(kLogoutTextId));
}

void UserManager::RequestFriendList(FriendsCallback callback) {
  UserSDK::Instance().GetFriendInGame(std::move(callback));
}

void UserManager::AddScore(int score) {
  if (score <= 0) return;
  int oldTotal = 0;
  int newTotal = 0;
  if (IsLogin) {
    oldTotal = _userInfo.Score;
    _userInfo.Score = newTotal = AddClamped(oldTotal, score);
    UserSDK::Instance().SaveScore(newTotal);
  } else {
    if (!_guestScore) _guestScore.emplace(kGuestScoreKey, 0);
    oldTotal = _guestScore->Value();
    newTotal = AddClamped(oldTotal, score);
    _guestScore->SetValue(newTotal);
  }
  // A copy: a listener may remove itself.
  const std::vector<ScoreChange> listeners = _onScoreChange;
  for (const ScoreChange& l : listeners) l(oldTotal, newTotal);
  MessageCenter::SendMessage(MessageID::USER_SCORE_CHANGE);
}

bool UserManager::SetUserName(const std::string& name) {
  if (!IsGetUser) return false;
  UserSDK& sdk = UserSDK::Instance();
  if (!sdk.SetProfileName(name)) return false;
  _userInfo.Name = sdk.Profile()->Name;
  // The account's data changed: the screens that show it redraw.
  MessageCenter::SendMessage(MessageID::LOGIN_STATE_CHANGE, true);
  return true;
}

void UserManager::OnUserLogin(bool success) {
  if (!success) return;
  IsLogin = true;
  const bool reward = _initiativeLogin && !IsGotLoginReward();
  Scheduler::Instance().AddFrame(1, false, Callback<>::FromFunction(this, "OnUserLogin", [this, reward] {
                                   MessageCenter::SendMessage(MessageID::LOGIN_STATE_CHANGE, true);
                                   if (reward && !IsGotLoginReward()) GiveLoginReward();
                                 }));
}

void UserManager::GiveLoginReward() {
  _initiativeLogin = false;
  _isGotLoginReward->SetValue(true);
  RankReward::Give(LoginRewards(), "get", "login", Const::LoginRewardsIcon, "");
}

void UserManager::OnGetUserInfo(const tenfold::UserInfo& info) {
  IsGetUser = true;
  IsLogin = true;
  _userInfo = info;
  _userInfo.Score = 0;
  SendLoginStateNextFrame();
}

void UserManager::OnUserGetScore(const tenfold::UserInfo& info) {
  IsLogin = IsGetUser = IsGetScore = true;
  _userInfo = info;
  if (_userInfo.Score < GuestScore()) {
    _userInfo.Score = GuestScore();
    UserSDK::Instance().SaveScore(_userInfo.Score);
  }
  Scheduler::Instance().AddFrame(1, false, Callback<>::FromFunction(this, "OnUserGetScore", [] {
                                   MessageCenter::SendMessage(MessageID::GET_DB_USER_SCORE);
                                 }));
}

void UserManager::SendLoginStateNextFrame() {
  Scheduler::Instance().AddFrame(1, false, Callback<>::FromFunction(this, "SendLoginState", [] {
                                   MessageCenter::SendMessage(MessageID::LOGIN_STATE_CHANGE, true);
                                 }));
}

void UserManager::AddScoreListener(const ScoreChange& listener) {
  if (std::find(_onScoreChange.begin(), _onScoreChange.end(), listener) == _onScoreChange.end())
    _onScoreChange.push_back(listener);
}

void UserManager::RemoveScoreListener(const ScoreChange& listener) {
  std::erase(_onScoreChange, listener);
}

}  // namespace tenfold
