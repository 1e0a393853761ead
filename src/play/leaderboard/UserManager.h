#pragma once
// UserManager: who the player is and the lifelong total. Every point a board
// scores reaches AddScore (it is the boards' user seam), and an undone move's
// points leave it again through TakeBackScore, so undo cannot farm points: the
// total is the sum of the moves that stand. A take-back never lowers the total
// below zero, nor below what it was when the game started (BeginGame), and
// none reaches across a sign-in or sign-out. A guest's total is kept in
// "UserManagerGuestScore" (a stored value below zero reads as 0); a signed-in
// player's total is the account's (UserSDK keeps it with the profile), raised
// to the guest total when it arrives lower, so signing in never loses points.
//
// Sign-in states: guest -> IsLogin (signed in) -> IsGetUser (profile known)
// -> IsGetScore (total known); Logout returns to guest. The account's answers
// reach the screens one frame later ("LOGIN_STATE_CHANGE", "GET_DB_USER_SCORE").
// A sign-in the player started (Login) gives the one-time sign-in reward
// (2 tips and 1 undo) the first time it succeeds.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/seams/IUserManager.h"
#include "foundation/Callback.h"
#include "foundation/PrefsValue.h"
#include "foundation/Singleton.h"
#include "progress/config/ShopDataItem.h"
#include "progress/leaderboard/UserInfo.h"

namespace tenfold {

class UserManager : public Singleton<UserManager>, public IUserManager {
 public:
  static constexpr const char* kGuestScoreKey = "UserManagerGuestScore";
  static constexpr const char* kGotLoginRewardKey = "serManagerGuest_getLoginReward";
  static constexpr const char* kNativeLoginKey = "UserManagerIsNativeLogin";
  static constexpr int kLogoutTextId = 2025;
  static const std::vector<ShopDataItem>& LoginRewards();

  using ScoreChange = Callback<int, int>;  // old total, new total
  using FriendsCallback = std::function<void(const std::vector<UserInfo>&)>;

  UserManager() = default;
  ~UserManager() override;

  void Initialize() override;

  void Login(const std::string& scene);
  void NativeLogin();
  // Signs out (nothing for a guest): "LOGIN_STATE_CHANGE" false and a notice.
  void Logout();
  void RequestFriendList(FriendsCallback callback);
  // What the total took: `score` (0 for 0 or less), stopping at the largest int.
  int AddScore(int score) override;
  void TakeBackScore(int amount) override;
  void BeginGame(int undoable) override;
  // Renames the signed-in profile (trimmed and bounded by the account
  // service) and sends "LOGIN_STATE_CHANGE" true so the screens showing the
  // player redraw; false when signed out or the name is empty.
  bool SetUserName(const std::string& name);

  // The bridge's answers.
  void OnUserLogin(bool success);
  void OnGetUserInfo(const UserInfo& info);
  void OnUserGetScore(const UserInfo& info);

  bool IsLogin = false;
  bool IsGetUser = false;
  bool IsGetScore = false;
  bool IsNativeLogin() const { return _isNativeLogin && _isNativeLogin->Value(); }
  bool IsGotLoginReward() const { return _isGotLoginReward && _isGotLoginReward->Value(); }
  int GuestScore() const { return _guestScore ? _guestScore->Value() : 0; }
  // The signed-in player (meaningful once IsGetUser).
  const tenfold::UserInfo& UserInfo() const { return _userInfo; }
  // What the rank strips show: the account's total once it is known, the
  // guest total otherwise.
  int ShownScore() const { return IsGetScore ? _userInfo.Score : GuestScore(); }
  const std::string& LoginScene() const { return _loginScene; }

  // OnScoreChange: raised with the old and new total on every AddScore.
  void AddScoreListener(const ScoreChange& listener);
  void RemoveScoreListener(const ScoreChange& listener);

 private:
  void SendLoginStateNextFrame();
  // Sets the current total (the account's or the guest's) and tells the listeners.
  void ChangeTotal(int newTotal);
  int CurrentTotal() const;
  void GiveLoginReward();

  tenfold::UserInfo _userInfo;
  std::optional<PrefsInt> _guestScore;
  std::optional<PrefsBool> _isGotLoginReward;
  std::optional<PrefsBool> _isNativeLogin;
  std::vector<ScoreChange> _onScoreChange;
  // How much of the current total take-backs may still remove: what this
  // game's moves gave it (and a continued game's restored steps).
  int _takeBackRoom = 0;
  bool _initiativeLogin = false;
  std::string _loginScene;
  bool _installed = false;
};

}  // namespace tenfold
