#pragma once
// The leaderboard's records: a player or opponent (FBUser with its total,
// UserInfo), a place in a ranked list (RankInfo), and the stored opponents'
// list (RankList). RankList reads and writes the JSON text kept under
// "LeaderBoardManagerRankList", with the field names and order below:
//   {"RankID":3,"Rank":[{"User":{"ID":"plcu_7","Name":"Brezel_Bob",
//     "Country":"DE","PicUrl":"","Score":4210},"Rank":0}, ...]}
// A text that does not parse, or parses to the wrong shape, reads as nullopt.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

struct FBUser {
  std::string ID;
  std::string Name;
  std::string Country;  // two-letter code
  std::string PicUrl;   // empty: no avatar address
  bool operator==(const FBUser&) const = default;
};

struct UserInfo : FBUser {
  int Score = 0;
  bool operator==(const UserInfo&) const = default;
};

struct RankInfo {
  UserInfo User;
  int Rank = 0;  // 1-based place in a ranked list; 0 before ranking
  bool operator==(const RankInfo&) const = default;
};

struct RankList {
  // Bounds of a stored list, far above a real one (49 opponents and the
  // player, names of a few dozen bytes, some 8 KB of text).
  static constexpr std::size_t kMaxJsonBytes = 256u << 10;
  static constexpr std::size_t kMaxEntries = 1000;
  static constexpr std::size_t kMaxTextBytes = 256;

  uint32_t RankID = 0;  // the band the opponents were made for; 0: none yet
  std::vector<RankInfo> Rank;

  std::string ToJson() const;
  static std::optional<RankList> FromJson(std::string_view text);
};

}  // namespace tenfold
