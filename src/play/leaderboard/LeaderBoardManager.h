#pragma once
// LeaderBoardManager: the rank bands, the computer-made opponents and the
// ranked lists.
//
// Bands come from the rank table (MinScore <= total < MaxScore; totals past
// the last band stay in it). Reaching a higher band than any rewarded before
// hands out that band's props, through the reward screen (only the highest
// band's props when one addition crosses several). The highest band rewarded
// is stored ("LeaderBoard_rewardedRankID"), so props are given once per band
// for good: a band lost by an undo and reached again gives nothing.
//
// The global list is the player among 49 opponents whose scores are drawn
// from the player's band (LeaderboardScoreConfig). The opponents are stored
// ("LeaderBoardManagerRankList") and made anew whenever the player's band
// changes; otherwise they drift: every 8 hours since "_updateGlobalTime" (at
// most 10 updates at once) one opponent either leaves for a newcomer or
// improves. After an update run the stored time moves on by the hours used
// up, so the remainder counts towards the next update; a run capped at 10,
// an unreadable time and a freshly made list start the clock from now.
//
// Randomness: `_random` (seeded from the clock) drives the updates and each
// score list uses a fresh generator seeded with the millisecond part of the
// wall clock; tests replace the seeds and the clock (SetRandomSource).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/DateTime.h"
#include "foundation/PrefsValue.h"
#include "foundation/Singleton.h"
#include "progress/config/AINameData.h"
#include "progress/config/RankData.h"
#include "progress/leaderboard/LeaderboardScoreConfig.h"
#include "progress/leaderboard/UserInfo.h"

namespace tenfold {

enum class ELeaderboardType { None = 0, Global = 1, Friend = 2 };

class LeaderBoardManager : public Singleton<LeaderBoardManager> {
 public:
  static constexpr const char* kRankListKey = "LeaderBoardManagerRankList";
  static constexpr const char* kAiNameIndexKey = "LeaderBoard_curAiNameIndex";
  static constexpr const char* kUpdateTimeKey = "_updateGlobalTime";
  static constexpr const char* kRewardedRankKey = "LeaderBoard_rewardedRankID";
  static constexpr int kRankUpTextId = 2024;
  // How the stock reports a rank-up's props.
  static constexpr const char* kRankUpWay = "ads";
  static constexpr const char* kRankUpSource = "progressbar";
  static constexpr int kMaxUpdatesAtOnce = 10;

  LeaderBoardManager() = default;
  ~LeaderBoardManager() override;

  void Initialize() override;

  // nullptr (with an error line) for a total below every band or in a gap.
  const RankData* GetRankDataByScore(int score) const;

  void RequestLeaderboard(ELeaderboardType type);
  std::vector<RankInfo> GetGlobalRank();
  void RefreshGlobalRank() { (void)GetGlobalRank(); }
  std::vector<RankInfo> GetFriendRank(const std::vector<UserInfo>& friends);
  std::vector<RankInfo> InsertUserToRankList(const std::vector<RankInfo>& list);
  int GlobalRankPlayerCount() const { return _scoreConfig.OpponentCount() + 1; }

  // UserManager's OnScoreChange (raised for take-backs too).
  void OnAddScore(int oldScore, int newScore);
  // The ID of the highest band whose props were handed out.
  int RewardedRankID() const { return _rewardedRankId ? _rewardedRankId->Value() : 0; }

  // The player's entry in the list ranked last, and the band the global list
  // was built for last (nullptr before).
  const RankInfo& UserRank() const { return _userRank; }
  const RankData* CurRankData() const { return _curRankData; }
  const RankList& StoredRankList() const { return _rankList; }
  const std::vector<const RankData*>& RankDataList() const { return _rankDataList; }

  // The number of updates due for a stored time text at `now`.
  int UpdateCountSince(const std::string& storedTime, DateTime now) const;

  // Tests: fixed seeds for the updates and the score lists, and a fixed clock.
  struct RandomSource {
    uint32_t updateSeed = 0;
    std::function<uint32_t()> scoreSeed;
    std::function<DateTime()> now;
  };
  void SetRandomSource(RandomSource source);

 private:
  std::vector<RankInfo> NewAIRankList(const RankData& band);
  const AINameData* GetNextAI();
  void UpdateAIRank();
  void StoreRankList();
  DateTime Now() const;
  uint32_t ScoreSeed() const;
  void OnFriendList(const std::vector<UserInfo>& friends);

  Random _random{0};
  std::vector<const RankData*> _rankDataList;
  std::vector<const AINameData*> _aiNameList;
  std::optional<PrefsInt> _curAiNameIndex;
  std::optional<PrefsString> _storedRankList;
  std::optional<PrefsString> _updateGlobalTime;
  std::optional<PrefsInt> _rewardedRankId;
  RankList _rankList;
  LeaderboardScoreConfig _scoreConfig;
  ELeaderboardType _requestingType = ELeaderboardType::None;
  std::optional<std::vector<RankInfo>> _friendRank;
  RankInfo _userRank;
  const RankData* _curRankData = nullptr;
  std::function<uint32_t()> _scoreSeed;
  std::function<DateTime()> _now;
  bool _subscribed = false;
};

}  // namespace tenfold
