/*
 * Keeps one running score total that lives either in a stored guest value or in the account's
 * profile, with IsLogin deciding which at every read and write. AddScore and TakeBackScore work
 * out a new total and hand it to ChangeTotal, which stores it, calls the listeners and posts a
 * message. The answers from UserSDK move the sign-in flags forward and reset the take-back room,
 * because the total underneath may be a different one. Initialize comes first: it creates the
 * stored values and registers the callbacks.
 */
#include "play/leaderboard/UserManager.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "board/seams/BoardSeams.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/Scheduler.h"
#include "foundation/StoredNumbers.h"
#include "platform/UserSDK.h"
#include "play/leaderboard/LeaderBoardConst.h"
#include "play/leaderboard/RankReward.h"
#include "play/player/CommonFunction_Play.h"
#include "progress/config/ConfigManager.h"

namespace tenfold {

namespace {

// A total stops at the largest int rather than wrap.
int AddClamped(int total, int score) {
  // Compares before adding, because a signed sum past the maximum would be undefined. The score
  // must be 0 or more, or the subtraction itself would overflow.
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
  // The seam is cleared only while it still points at this object, so a manager registered later
  // stays in place.
  if (BoardSeams* seams = BoardSeams::FindInstance(); seams && &seams->User() == this)
    seams->SetUser(nullptr);
}

void UserManager::Initialize() {
  UserSDK& sdk = UserSDK::Instance();
  sdk.SetCallbacks([this](bool ok) { OnUserLogin(ok); },
                   [this](const tenfold::UserInfo& u) { OnGetUserInfo(u); },
                   [this](const tenfold::UserInfo& u) { OnUserGetScore(u); });
  // The stored values exist only from here on. Until then GuestScore reads 0 and both stored flags
  // read false.
  _guestScore.emplace(kGuestScoreKey, 0);
  // A damaged or edited file may hold a negative total.
  if (const int clamped = ClampStored(_guestScore->Value(), 0, INT_MAX, kGuestScoreKey);
      clamped != _guestScore->Value())
    _guestScore->SetValue(clamped);
  _isGotLoginReward.emplace(kGotLoginRewardKey, false);
  _isNativeLogin.emplace(kNativeLoginKey, true);
  BoardSeams::Get().SetUser(this);
  _installed = true;
  // Comes last so that the callbacks, the stored values and the seam are ready if an answer
  // arrives during the call.
  sdk.Initialize();
}

void UserManager::Login(const std::string& scene) {
  _loginScene = scene;
  // Marks the sign-in as started by the player, which OnUserLogin requires for the reward. Logout
  // and GiveLoginReward clear it.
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
  // The flags drop before the message goes out, so a screen that reads ShownScore in response
  // already gets the guest total.
  IsLogin = IsGetUser = IsGetScore = false;
  _userInfo = {};
  _takeBackRoom = 0;  // the guest's total never held this game's points
  _initiativeLogin = false;
  MessageCenter::SendMessage(MessageID::LOGIN_STATE_CHANGE, false);
  CommonFunction::ShowHint(ConfigManager::Instance().GetTextContent(kLogoutTextId));
}

void UserManager::RequestFriendList(FriendsCallback callback) {
  UserSDK::Instance().GetFriendInGame(std::move(callback));
}

int UserManager::CurrentTotal() const {
  return IsLogin ? _userInfo.Score : GuestScore();
}

void UserManager::ChangeTotal(int newTotal) {
  // Read before the write below, since the listeners are told both values.
  const int oldTotal = CurrentTotal();
  if (IsLogin) {
    _userInfo.Score = newTotal;
    UserSDK::Instance().SaveScore(newTotal);
  } else {
    // A guest can score before Initialize has run, so the record is created on demand under the
    // same key.
    if (!_guestScore) _guestScore.emplace(kGuestScoreKey, 0);
    _guestScore->SetValue(newTotal);
  }
  // A copy: a listener may remove itself.
  const std::vector<ScoreChange> listeners = _onScoreChange;
  for (const ScoreChange& l : listeners) l(oldTotal, newTotal);
  MessageCenter::SendMessage(MessageID::USER_SCORE_CHANGE);
}

int UserManager::AddScore(int score) {
  if (score <= 0) return 0;
  const int oldTotal = CurrentTotal();
  const int newTotal = AddClamped(oldTotal, score);
  ChangeTotal(newTotal);
  // Near the maximum this is less than the score: a total of 2147483640 plus 10 stops at
  // 2147483647, so 7 is returned and the take-back room grows by 7, not 10.
  const int given = newTotal - oldTotal;
  _takeBackRoom = AddClamped(_takeBackRoom, given);
  return given;
}

void UserManager::TakeBackScore(int amount) {
  const int total = CurrentTotal();
  // The smallest of the three limits wins: with an amount of 50, a room of 30 and a total of 100,
  // 30 is taken and the room ends at 0. A negative amount gives a negative result and changes
  // nothing.
  const int taken = std::min({amount, _takeBackRoom, total});
  if (taken <= 0) return;
  // Lowered before ChangeTotal runs the listeners, so a take-back requested by one of them meets
  // the reduced room.
  _takeBackRoom -= taken;
  ChangeTotal(total - taken);
}

void UserManager::BeginGame(int undoable) {
  // An undoable value of 80 with a total of 50 leaves a room of 50, and a negative value leaves 0.
  // The total must not be negative, since a clamp needs its upper bound at or above its lower one.
  _takeBackRoom = std::clamp(undoable, 0, CurrentTotal());
}

bool UserManager::SetUserName(const std::string& name) {
  if (!IsGetUser) return false;
  UserSDK& sdk = UserSDK::Instance();
  if (!sdk.SetProfileName(name)) return false;
  // Read back from the profile instead of copied from the argument, so the name shown matches the
  // one the service kept.
  _userInfo.Name = sdk.Profile()->Name;
  // The account's data changed: the screens that show it redraw.
  MessageCenter::SendMessage(MessageID::LOGIN_STATE_CHANGE, true);
  return true;
}

void UserManager::OnUserLogin(bool success) {
  if (!success) return;
  IsLogin = true;
  _takeBackRoom = 0;  // the account's total is another total
  const bool reward = _initiativeLogin && !IsGotLoginReward();
  Scheduler::Instance().AddFrame(1, false, Callback<>::FromFunction(this, "OnUserLogin", [this, reward] {
                                   MessageCenter::SendMessage(MessageID::LOGIN_STATE_CHANGE, true);
                                   // The stored flag is checked again because two successful
                                   // answers in one frame would both capture reward as true; the
                                   // first gives the props and the second finds the flag set.
                                   if (reward && !IsGotLoginReward()) GiveLoginReward();
                                 }));
}

void UserManager::GiveLoginReward() {
  _initiativeLogin = false;
  // Stored before the props are handed out, so anything that checks the flag during the hand-out
  // sees the reward as taken.
  _isGotLoginReward->SetValue(true);
  RankReward::Give(LoginRewards(), "get", "login", Const::LoginRewardsIcon, "");
}

void UserManager::OnGetUserInfo(const tenfold::UserInfo& info) {
  IsGetUser = true;
  IsLogin = true;
  _userInfo = info;
  // The total counts as unknown until OnUserGetScore delivers it. While IsGetScore is false,
  // ShownScore keeps returning the guest total.
  _userInfo.Score = 0;
  _takeBackRoom = 0;
  SendLoginStateNextFrame();
}

void UserManager::OnUserGetScore(const tenfold::UserInfo& info) {
  IsLogin = IsGetUser = IsGetScore = true;
  _userInfo = info;
  _takeBackRoom = 0;
  // With a guest total of 500, an account at 300 is raised to 500 and saved, while one at 800
  // stays. The two are not added together, and the guest record keeps its value.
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
  // Adding an equal listener twice has no effect; otherwise each score change would call it twice.
  if (std::find(_onScoreChange.begin(), _onScoreChange.end(), listener) == _onScoreChange.end())
    _onScoreChange.push_back(listener);
}

void UserManager::RemoveScoreListener(const ScoreChange& listener) {
  std::erase(_onScoreChange, listener);
}

}  // namespace tenfold
