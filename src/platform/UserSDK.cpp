/*
 * Keeps one local player profile as JSON text in the settings, beside a signed-in flag, and
 * answers sign-ins from it. Initialize checks the stored text before it becomes _profile; Login
 * runs Initialize first if needed, makes a profile when there is none, stores it and queues the
 * callbacks through Answer. Logout clears the flag but keeps the profile for the next Login. Name
 * and total changes go through StoreProfile, which writes profile and flag together.
 */
#include "platform/UserSDK.h"

#include <climits>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "foundation/Callback.h"
#include "foundation/Context.h"
#include "foundation/MDebug.h"
#include "foundation/Scheduler.h"
#include "platform/ProfileNames.h"

namespace tenfold {

namespace {

const std::string kLogTag = "[UserSDK] ";

// Cut at most `limit` bytes without splitting a UTF-8 sequence.
std::string CutUtf8(const std::string& s, std::size_t limit) {
  if (s.size() <= limit) return s;
  // s[end] is the first byte dropped; while it is a continuation byte (10xxxxxx) the cut moves
  // back to that character's lead byte. With a limit of 24 and a three-byte character at bytes 23
  // to 25, end goes from 24 to 23 and the whole character is left out.
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
  return s.substr(0, end);
}

// A profile's text is a few hundred bytes; what is far larger is damage.
constexpr std::size_t kMaxProfileBytes = 64u << 10;

std::optional<UserInfo> ProfileFromJson(const std::string& text) {
  // Empty is the setting's default, meaning no profile was stored yet, so it is not logged as
  // damage.
  if (text.empty()) return std::nullopt;
  auto refuse = [](const std::string& why) -> std::optional<UserInfo> {
    MDebug::LogError(kLogTag + "the stored local profile " + why + "; a new one is made at the next sign-in");
    return std::nullopt;
  };
  if (text.size() > kMaxProfileBytes) return refuse("is " + std::to_string(text.size()) + " bytes long");
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  auto isText = [&j](const char* key) { return j.contains(key) && j[key].is_string(); };
  // The order matters: isText must confirm a key before j[key] is read, since a const json object
  // may not be indexed by a missing key and get_ref throws on a value that is not a string.
  if (j.is_discarded() || !j.is_object() || !isText("ID") || !isText("Name") ||
      j["ID"].get_ref<const std::string&>().empty())
    return refuse("does not parse");
  // Optional fields of the wrong type read as missing (json's value() would
  // throw on them).
  UserInfo u;
  u.ID = j["ID"].get<std::string>();
  // Shown on the leaderboard: no longer than a name the player can type.
  u.Name = CutUtf8(j["Name"].get<std::string>(), UserSDK::kMaxNameLength);
  if (isText("Country")) u.Country = j["Country"].get<std::string>();
  if (isText("PicUrl")) u.PicUrl = j["PicUrl"].get<std::string>();
  if (j.contains("Score") && j["Score"].is_number_integer()) {
    const nlohmann::json& score = j["Score"];
    // Unsigned values are compared as uint64_t first, because one above the int64_t range would
    // turn negative if read as signed. 3000000000 exceeds INT_MAX (2147483647) and -5 is below 0,
    // so both become 0.
    const bool fits = score.is_number_unsigned() ? score.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)
                                                 : score.get<int64_t>() >= 0 && score.get<int64_t>() <= INT_MAX;
    u.Score = fits ? static_cast<int>(score.get<int64_t>()) : 0;
    if (!fits) MDebug::LogError(kLogTag + "the stored local profile's score " + score.dump() + " is out of range; 0 is used");
  }
  return u;
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}


}  // namespace

UserSDK::~UserSDK() = default;

void UserSDK::SetCallbacks(LoginCallback onLogin, UserCallback onGetUserInfo, UserCallback onUserGetScore) {
  _onLogin = std::move(onLogin);
  _onGetUserInfo = std::move(onGetUserInfo);
  _onUserGetScore = std::move(onUserGetScore);
}

void UserSDK::Initialize() {
  _storedProfile.emplace(kProfileKey, "");
  _storedSignedIn.emplace(kSignedInKey, false);
  _profile = ProfileFromJson(_storedProfile->Value());
  // The flag alone is not enough: if the stored profile was refused, the player starts signed out
  // and the next Login makes a new one.
  _signedIn = _storedSignedIn->Value() && _profile.has_value();
  _initialized = true;
  if (_signedIn) Answer();
}

void UserSDK::Login(LoginCallback onLogin, UserCallback onGetUserInfo, UserCallback onUserGetScore) {
  SetCallbacks(std::move(onLogin), std::move(onGetUserInfo), std::move(onUserGetScore));
  // For a returning player Initialize already queues an answer; the Answer below takes a newer
  // ticket, so the callbacks still run once.
  if (!_initialized) Initialize();
  if (!_profile) {
    UserInfo u;
    char id[16];
    // Eight digits and the terminator fit in the 16 bytes; a draw of 255 gives "local_000000ff".
    // The identifier is drawn before the name, so reordering changes what a fixed Random produces.
    std::snprintf(id, sizeof id, "%08x", static_cast<unsigned>(Rng().Range(0, 0x7fffffff)));
    u.ID = std::string(kIdPrefix) + id;
    u.Name = NewFriendlyName();
    _profile = std::move(u);
  }
  _signedIn = true;
  StoreProfile();
  Answer();
}

void UserSDK::Answer() {
  // Each call outdates the answers queued before it, as the queued function compares its captured
  // ticket with the current one.
  const unsigned ticket = ++_answerTicket;
  Scheduler::Instance().AddFrame(1, false, Callback<>::FromFunction(this, "Answer", [this, ticket] {
                                   if (ticket != _answerTicket || !IsSignedIn()) return;
                                   // Copied so that the callbacks see the same profile even if one
                                   // of them changes the name or saves a score.
                                   const UserInfo profile = *_profile;
                                   UserInfo withoutTotal = profile;
                                   withoutTotal.Score = 0;
                                   if (_onLogin) _onLogin(true);
                                   if (_onGetUserInfo) _onGetUserInfo(withoutTotal);
                                   if (_onUserGetScore) _onUserGetScore(profile);
                                 }));
}

void UserSDK::NativeLogin(const LoginCallback& onLogin) {
  if (onLogin) onLogin(true);
}

void UserSDK::Logout() {
  // Outdates an answer still queued, so it cannot arrive even if the player signs in again before
  // its frame.
  ++_answerTicket;
  _signedIn = false;
  if (_storedSignedIn) _storedSignedIn->SetValue(false);
}

void UserSDK::GetFriendInGame(FriendsCallback callback) {
  if (!callback) return;
  Scheduler::Instance().AddFrame(1, false, Callback<>::FromFunction(this, "GetFriendInGame", [callback] {
                                   callback({});
                                 }));
}

void UserSDK::SaveScore(int total) {
  // An unchanged total skips the settings write. A negative total is kept as 0, which stays within
  // the range ProfileFromJson accepts.
  if (!IsSignedIn() || _profile->Score == total) return;
  _profile->Score = std::max(0, total);
  StoreProfile();
}

bool UserSDK::SetProfileName(const std::string& name) {
  // The first Trim keeps leading spaces from using up the limit; the second removes a space the
  // cut may leave at the end. 23 letters, a space and another word are cut to 24 bytes, then
  // trimmed to the 23 letters.
  const std::string cut = Trim(CutUtf8(Trim(name), kMaxNameLength));
  if (cut.empty() || !_profile) return false;
  _profile->Name = cut;
  StoreProfile();
  return true;
}

std::string UserSDK::NewFriendlyName(const std::string& avoid) {
  LoadNames();
  if (_adjectives.empty() || _nouns.empty()) return "Player";
  std::string name;
  // A handful of tries is plenty with lists of a few dozen words each.
  for (int attempt = 0; attempt < 8; ++attempt) {
    // The index stays inside the list only if Range excludes its upper bound, here the list's
    // size.
    const auto& a = _adjectives[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(_adjectives.size())))];
    const auto& n = _nouns[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(_nouns.size())))];
    name = a + " " + n;
    if (name != avoid) break;
  }
  // If all eight draws matched `avoid`, the last one is returned all the same.
  return name;
}

void UserSDK::StoreProfile() {
  if (!_storedProfile) _storedProfile.emplace(kProfileKey, "");
  if (!_storedSignedIn) _storedSignedIn.emplace(kSignedInKey, false);
  if (_profile) {
    nlohmann::ordered_json j{{"ID", _profile->ID},
                             {"Name", _profile->Name},
                             {"Country", _profile->Country},
                             {"PicUrl", _profile->PicUrl},
                             {"Score", _profile->Score}};
    _storedProfile->SetValue(j.dump());
  }
  // Written as it stands, so renaming while signed out does not sign the player in.
  _storedSignedIn->SetValue(_signedIn);
}

Random& UserSDK::Rng() {
  return _random ? *_random : Context::Current().GlobalRandom();
}

void UserSDK::LoadNames() {
  // The lists are filled together after a successful parse, so one check covers both; after a
  // failure they stay empty and the next call reads the resource again.
  if (!_adjectives.empty()) return;
  const auto text = Resources::ReadText(kNamesResource);
  if (!text) return;  // ReadText logged it
  std::string why;
  auto names = ProfileNames::Parse(*text, &why);
  if (!names) {
    MDebug::LogError(kLogTag + std::string(kNamesResource) + ".json " + why + "; names fall back");
    return;
  }
  _adjectives = std::move(names->adjectives);
  _nouns = std::move(names->nouns);
}

}  // namespace tenfold
