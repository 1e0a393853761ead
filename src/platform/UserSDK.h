#pragma once
// UserSDK: the game's door to the player's account service. On a phone a
// social-network service would stand behind it; on the desktop a local profile
// service does:
//   - signing in creates a local profile the first time (an identifier
//     "local_" + 8 hex digits, a generated friendly name from
//     Config/LocalProfileNames, no country, no picture, a total of 0) and
//     reopens it afterwards; the three sign-in answers (success, the profile,
//     the profile with its stored total) arrive one frame later, in that order;
//   - the profile and whether it is signed in are kept in the settings file
//     ("UserSDK_LocalProfile", "UserSDK_SignedIn"), so a player who was signed
//     in is signed in again at the next start (without the player starting
//     it: no sign-in reward);
//   - the profile's name may be changed (SetProfileName, NewFriendlyName);
//   - signed in, the player's total is stored with the profile (SaveScore);
//   - the friends list answers, one frame later, with nobody;
//   - the host's own account (NativeLogin) answers success at once.
// Answers are dropped when the service was signed out meanwhile.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/PrefsValue.h"
#include "foundation/Singleton.h"
#include "progress/leaderboard/UserInfo.h"

namespace tenfold {

class Random;

class UserSDK : public Singleton<UserSDK> {
 public:
  static constexpr const char* kProfileKey = "UserSDK_LocalProfile";
  static constexpr const char* kSignedInKey = "UserSDK_SignedIn";
  static constexpr const char* kIdPrefix = "local_";
  static constexpr const char* kNamesResource = "Config/LocalProfileNames";
  static constexpr std::size_t kMaxNameLength = 24;  // bytes of UTF-8

  using LoginCallback = std::function<void(bool)>;
  using UserCallback = std::function<void(const UserInfo&)>;
  using FriendsCallback = std::function<void(const std::vector<UserInfo>&)>;

  ~UserSDK() override;

  // The answers of a sign-in, kept for a sign-in the service starts itself.
  void SetCallbacks(LoginCallback onLogin, UserCallback onGetUserInfo, UserCallback onUserGetScore);
  // Reads the stored profile; a player who was signed in is signed in again.
  void Initialize() override;

  void Login(LoginCallback onLogin, UserCallback onGetUserInfo, UserCallback onUserGetScore);
  void NativeLogin(const LoginCallback& onLogin);
  void Logout();
  void GetFriendInGame(FriendsCallback callback);

  // Keeps the signed-in profile's total (nothing when signed out).
  void SaveScore(int total);

  bool IsSignedIn() const { return _signedIn && _profile.has_value(); }
  // The local profile, once one was made.
  const std::optional<UserInfo>& Profile() const { return _profile; }
  // Trims spaces, cuts to kMaxNameLength (at a character boundary) and keeps
  // the name; false (nothing changed) for an empty name or no profile.
  bool SetProfileName(const std::string& name);
  // A friendly name ("Sunny Otter"), different from `avoid` when it can be.
  std::string NewFriendlyName(const std::string& avoid = {});

  // Tests fix the names and identifiers drawn.
  void SetRandom(Random* random) { _random = random; }

 private:
  void Answer();
  void StoreProfile();
  Random& Rng();
  void LoadNames();

  LoginCallback _onLogin;
  UserCallback _onGetUserInfo;
  UserCallback _onUserGetScore;
  std::optional<UserInfo> _profile;
  bool _signedIn = false;
  bool _initialized = false;
  unsigned _answerTicket = 0;  // a sign-out makes pending answers stale
  std::optional<PrefsString> _storedProfile;
  std::optional<PrefsBool> _storedSignedIn;
  std::vector<std::string> _adjectives;
  std::vector<std::string> _nouns;
  Random* _random = nullptr;
};

}  // namespace tenfold
