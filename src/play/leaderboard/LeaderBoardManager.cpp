/*
 * Maps score totals to rank bands, hands out band props and builds ranked lists of the player
 * among opponents or friends. Initialize loads the tables and stored values and must run before
 * the global list is asked for. Score changes arrive in OnAddScore, which decides on props;
 * GetGlobalRank renews or drifts the opponents and stores them. Both kinds of list go through
 * InsertUserToRankList, which adds the player to a copy, so the kept lists never receive that
 * entry. RequestLeaderboard sends the results out as messages.
 */
#include "play/leaderboard/LeaderBoardManager.h"

#include <algorithm>
#include <chrono>

#include "foundation/MDebug.h"
#include "foundation/Main.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/Scheduler.h"
#include "play/leaderboard/LeaderBoardConst.h"
#include "play/leaderboard/RankReward.h"
#include "play/leaderboard/UserManager.h"
#include "play/rewards/EarnedRewards.h"
#include "progress/config/ConfigManager.h"
#include "uikit/CommonFunction_Resources.h"

namespace tenfold {

namespace {

uint32_t WallClockMilliseconds() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  // Keeps only the part below one second, so the seed lies between 0 and 999.
  return static_cast<uint32_t>(ms.count() % 1000);
}

uint32_t WallClockSeed() {
  return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

LeaderBoardManager::~LeaderBoardManager() {
  if (!_subscribed) return;
  if (UserManager* user = UserManager::FindInstance())
    user->RemoveScoreListener(MAKE_CALLBACK(this, &LeaderBoardManager::OnAddScore));
}

void LeaderBoardManager::Initialize() {
  _random.Reseed(WallClockSeed());
  ConfigManager& config = ConfigManager::Instance();
  // Both lists hold pointers to the config's rows, not copies, so those rows must outlive their
  // use here.
  _rankDataList.clear();
  _aiNameList.clear();
  if (const RankDataConfig* bands = config.RankConfig())
    for (const RankData* r : bands->GetDataList()) _rankDataList.push_back(r);
  if (const AINameDataConfig* names = config.AINameConfig())
    for (const AINameData* n : names->GetDataList()) _aiNameList.push_back(n);

  _storedRankList.emplace(kRankListKey, "");
  _rankList = {};
  if (!_storedRankList->Value().empty()) {
    if (auto stored = RankList::FromJson(_storedRankList->Value())) {
      _rankList = std::move(*stored);
    } else {
      // Made anew for the player's band the next time the list is shown.
      MDebug::LogError(std::string("LeaderBoardManager: the stored ") + kRankListKey +
                       " does not parse; the opponents are made anew");
    }
  }
  _curAiNameIndex.emplace(kAiNameIndexKey, 0);
  // Defaulting to the current time means a first run starts with no updates due.
  _updateGlobalTime.emplace(kUpdateTimeKey, FormatDateTime(Now()));
  _scoreConfig.Init();
  // Before this key, every band the player had reached had given its props:
  // the band of the total so far is where the stored count starts.
  const RankData* reached =
      _rankDataList.empty() ? nullptr : GetRankDataByScore(UserManager::Instance().ShownScore());
  _rewardedRankId.emplace(kRewardedRankKey, reached ? static_cast<int>(reached->ID) : 0);
  // Subscribed last, because OnAddScore reads the bands and the rewarded count set up above.
  UserManager::Instance().AddScoreListener(MAKE_CALLBACK(this, &LeaderBoardManager::OnAddScore));
  _subscribed = true;
}

void LeaderBoardManager::SetRandomSource(RandomSource source) {
  _random.Reseed(source.updateSeed);
  _scoreSeed = std::move(source.scoreSeed);
  _now = std::move(source.now);
}

// An empty function in the random source falls back to the real clock; ScoreSeed does the same for
// its seed.
DateTime LeaderBoardManager::Now() const {
  return _now ? _now() : DateTimeNow();
}

uint32_t LeaderBoardManager::ScoreSeed() const {
  return _scoreSeed ? _scoreSeed() : WallClockMilliseconds();
}

// The lower bound belongs to a band, the upper one does not. With bands 0 to 100 and 100 to 200, a
// total of 100 falls in the second, and 200 or more stays there too. The table must be in
// ascending order, because its last row is taken as the top band.
const RankData* LeaderBoardManager::GetRankDataByScore(int score) const {
  for (const RankData* r : _rankDataList)
    if (r->MinScore <= score && score < r->MaxScore) return r;
  if (!_rankDataList.empty() && score >= _rankDataList.back()->MaxScore) return _rankDataList.back();
  MDebug::LogError("GetRankIDByScore Error: score=" + std::to_string(score));
  return nullptr;
}

void LeaderBoardManager::OnAddScore(int oldScore, int newScore) {
  if (newScore <= oldScore) return;  // a take-back: the band may fall, the props stay
  const RankData* oldBand = GetRankDataByScore(oldScore);
  const RankData* newBand = GetRankDataByScore(newScore);
  if (!_rewardedRankId) _rewardedRankId.emplace(kRewardedRankKey, 0);
  // A band the total stood in counts as rewarded (a total raised by signing
  // in, or reached before the count was stored). A total that had no band
  // before (a gap in the table) counts as a rise.
  const int64_t rewarded = std::max<int64_t>(_rewardedRankId->Value(), oldBand ? oldBand->ID : 0);
  if (!newBand || newBand->ID <= rewarded) {
    if (rewarded != _rewardedRankId->Value()) _rewardedRankId->SetValue(static_cast<int>(rewarded));
    return;
  }
  // Stored before the reward is passed on, so a further score change cannot earn the same band
  // again.
  _rewardedRankId->SetValue(static_cast<int>(newBand->ID));
  const bool english = Main::Instance().CurrentLanguage() == EAppLanguage::English;
  const std::string& name = english ? newBand->NameEN : newBand->NameCN;
  const std::string text =
      CommonFunction::FillPathPattern(ConfigManager::Instance().GetTextContent(kRankUpTextId), name);
  EarnedReward reward;
  reward.kind = EarnedReward::Kind::RankUp;
  reward.title = name;
  if (newBand->PropItems) reward.props = *newBand->PropItems;
  reward.way = kRankUpWay;
  reward.source = kRankUpSource;
  // Alone (no end card to list it) the rank-up gives its props at once and
  // shows them on the reward screen.
  EarnedRewards::Instance().Add(reward, [props = reward.props, icon = newBand->Icon, text] {
    RankReward::Give(props, kRankUpWay, kRankUpSource, icon, text);
  });
}

// Walks through the names in table order, and the stored index lets the walk continue after a
// restart. With three names, index 2 gives the last one and stores 3; the next call finds 3 out of
// range, gives the first name and stores 1. The same check covers a table that has become shorter.
const AINameData* LeaderBoardManager::GetNextAI() {
  if (_aiNameList.empty()) return nullptr;
  int index = _curAiNameIndex->Value();
  if (index < 0 || index >= static_cast<int>(_aiNameList.size())) {
    index = 0;
    _curAiNameIndex->SetValue(0);
  }
  const AINameData* name = _aiNameList[static_cast<std::size_t>(index)];
  _curAiNameIndex->SetValue(index + 1);
  return name;
}

// A fresh generator per list makes the scores depend only on the seed, the band and the score
// config. Names are dealt out from the lowest score upwards.
std::vector<RankInfo> LeaderBoardManager::NewAIRankList(const RankData& band) {
  Random scores(ScoreSeed());
  std::vector<int> list = _scoreConfig.GetRandomScoreList(band.MinScore, band.MaxScore, scores);
  std::sort(list.begin(), list.end());
  std::vector<RankInfo> out;
  out.reserve(list.size());
  for (int score : list) {
    const AINameData* name = GetNextAI();
    // Only an empty name table ends the loop early, which leaves the list without opponents.
    if (!name) break;
    RankInfo info;
    info.User.ID = std::string(Const::LOCAL_ID_PREFIX) + std::to_string(name->ID);
    info.User.Name = name->Name;
    info.User.Country = name->Country;
    info.User.Score = score;
    out.push_back(std::move(info));
  }
  return out;
}

// Needs _curRankData, which GetGlobalRank has checked before it calls this. The caller also stores
// the changed list.
void LeaderBoardManager::UpdateAIRank() {
  auto& rank = _rankList.Rank;
  if (rank.empty()) {
    MDebug::LogError("_rankList.Rank.Count == 0");
    return;
  }
  const int r = _random.Range(0, 10);
  // A draw below 5 swaps an opponent for a newcomer with a score from the current band; any other
  // draw lets one improve.
  if (r < 5) {
    rank.erase(rank.begin() + _random.Range(0, static_cast<int>(rank.size())));
    if (const AINameData* name = GetNextAI()) {
      RankInfo info;
      info.User.ID = std::string(Const::LOCAL_ID_PREFIX) + std::to_string(name->ID);
      info.User.Name = name->Name;
      info.User.Country = name->Country;
      info.User.Score = _random.Range(_curRankData->MinScore, _curRankData->MaxScore);
      rank.push_back(std::move(info));
    }
  } else {
    RankInfo& chosen = rank[static_cast<std::size_t>(_random.Range(0, static_cast<int>(rank.size())))];
    // The opponent's own score is the lower bound, so it can stay or rise but not fall.
    chosen.User.Score = _random.Range(chosen.User.Score, _curRankData->MaxScore);
  }
}

// Only whole hours and whole refresh periods count. With a period of 8 hours, 7 hours 59 minutes
// give 0 updates, 20 hours give 2, and 100 hours would give 12 but are cut to 10. An unreadable
// time, or one in the future, gives 0.
int LeaderBoardManager::UpdateCountSince(const std::string& storedTime, DateTime now) const {
  const auto stored = ParseDateTime(storedTime);
  if (!stored || _scoreConfig.RefreshHour <= 0) return 0;
  const auto hours = std::chrono::duration_cast<std::chrono::hours>(now - *stored).count();
  if (hours <= 0) return 0;
  return static_cast<int>(std::min<long long>(hours / _scoreConfig.RefreshHour, kMaxUpdatesAtOnce));
}

// Without a login, or with a total that has no band, the opponents stay as they are and the player
// is still ranked among them.
std::vector<RankInfo> LeaderBoardManager::GetGlobalRank() {
  UserManager& user = UserManager::Instance();
  if (user.IsLogin) {
    _curRankData = GetRankDataByScore(user.UserInfo().Score);
    if (_curRankData) {
      const DateTime now = Now();
      if (_curRankData->ID == _rankList.RankID) {
        const std::string stored = _updateGlobalTime->Value();
        const int count = UpdateCountSince(stored, now);
        // When nothing is due and the stored time is readable, it is left alone, so the hours keep
        // adding up across calls.
        if (count > 0) {
          for (int i = 0; i < count; ++i) UpdateAIRank();
          // Hours not used up by whole updates carry over, unless the run was
          // capped (the rest of a long absence is forgiven).
          const auto parsed = ParseDateTime(stored);
          // After 20 hours with a period of 8, two updates use 16 hours, and the remaining 4 count
          // towards the next one.
          const DateTime next = count < kMaxUpdatesAtOnce && parsed
                                    ? *parsed + std::chrono::hours(count * _scoreConfig.RefreshHour)
                                    : now;
          _updateGlobalTime->SetValue(FormatDateTime(next));
          StoreRankList();
        } else if (!ParseDateTime(stored)) {
          // An unreadable time makes the count 0 on each call, so without a new start the
          // opponents would never drift again.
          _updateGlobalTime->SetValue(FormatDateTime(now));
        }
      } else {
        // The ID is stored along with the list, so the next call recognises the band and does not
        // draw new opponents.
        _rankList.RankID = _curRankData->ID;
        _rankList.Rank = NewAIRankList(*_curRankData);
        _updateGlobalTime->SetValue(FormatDateTime(now));
        StoreRankList();
      }
    }
  }
  return InsertUserToRankList(_rankList.Rank);
}

void LeaderBoardManager::StoreRankList() {
  _storedRankList->SetValue(_rankList.ToJson());
}

std::vector<RankInfo> LeaderBoardManager::InsertUserToRankList(const std::vector<RankInfo>& list) {
  std::vector<RankInfo> out = list;
  RankInfo me;
  me.User = UserManager::Instance().UserInfo();
  out.push_back(me);
  // Stable, so equal totals keep the player after the opponents already there.
  std::stable_sort(out.begin(), out.end(),
                   [](const RankInfo& a, const RankInfo& b) { return a.User.Score > b.User.Score; });
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Equal totals still get different ranks: 300, 200 and the player's 200 become 1, 2 and 3.
    out[i].Rank = static_cast<int>(i) + 1;
    if (out[i].User.ID == me.User.ID) _userRank = out[i];
  }
  return out;
}

std::vector<RankInfo> LeaderBoardManager::GetFriendRank(const std::vector<UserInfo>& friends) {
  std::vector<RankInfo> list;
  for (const UserInfo& f : friends) list.push_back(RankInfo{f, 0});
  // Kept without the player, so RequestLeaderboard can insert the current total each time it
  // reuses the friends.
  _friendRank = list;
  return InsertUserToRankList(list);
}

void LeaderBoardManager::RequestLeaderboard(ELeaderboardType type) {
  UserManager& user = UserManager::Instance();
  if (!user.IsLogin) return;
  // Noted before the friends are asked for, because OnFriendList compares against it when the
  // answer arrives.
  _requestingType = type;
  if (type == ELeaderboardType::Friend) {
    if (_friendRank) {
      MessageCenter::SendMessage(MessageID::UI_LEADERBOARD_SHOW_FRIEND, InsertUserToRankList(*_friendRank));
      return;
    }
    user.RequestFriendList([this](const std::vector<UserInfo>& friends) {
      Scheduler::Instance().AddFrame(
          1, false,
          Callback<>::FromFunction(this, "OnFriendList", [this, friends] { OnFriendList(friends); }));
    });
  } else if (type == ELeaderboardType::Global) {
    // Until the player's score has been fetched, a global request sends no message at all.
    if (user.IsGetScore) MessageCenter::SendMessage(MessageID::UI_LEADERBOARD_SHOW_GLOBAL, GetGlobalRank());
  }
}

void LeaderBoardManager::OnFriendList(const std::vector<UserInfo>& friends) {
  // An answer that comes after a switch to the global list is dropped before it is cached, so the
  // next friend request asks again.
  if (_requestingType != ELeaderboardType::Friend) return;
  MessageCenter::SendMessage(MessageID::UI_LEADERBOARD_SHOW_FRIEND, GetFriendRank(friends));
}

}  // namespace tenfold
