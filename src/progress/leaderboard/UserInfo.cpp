#include "progress/leaderboard/UserInfo.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>

namespace tenfold {

namespace {

using ordered_json = nlohmann::ordered_json;

ordered_json UserToJson(const UserInfo& u) {
  return ordered_json{{"ID", u.ID}, {"Name", u.Name}, {"Country", u.Country}, {"PicUrl", u.PicUrl}, {"Score", u.Score}};
}

// A whole number of the json that fits [lo, hi].
bool IntIn(const ordered_json& v, int64_t lo, int64_t hi) {
  if (!v.is_number_integer()) return false;
  if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(hi);
  const int64_t n = v.get<int64_t>();
  return n >= lo && n <= hi;
}

// Strict: every field present with its type, so a hand-edited or truncated
// entry is refused rather than half read; and every text within what a
// leaderboard row shows, so an edited file cannot make one a megabyte long.
bool UserFromJson(const ordered_json& j, UserInfo& out) {
  if (!j.is_object()) return false;
  for (const char* key : {"ID", "Name", "Country", "PicUrl"})
    if (!j.contains(key) || !j[key].is_string() || j[key].get_ref<const std::string&>().size() > RankList::kMaxTextBytes)
      return false;
  if (!j.contains("Score") || !IntIn(j["Score"], 0, INT_MAX)) return false;
  out.ID = j["ID"].get<std::string>();
  out.Name = j["Name"].get<std::string>();
  out.Country = j["Country"].get<std::string>();
  out.PicUrl = j["PicUrl"].get<std::string>();
  out.Score = j["Score"].get<int>();
  return true;
}

}  // namespace

std::string RankList::ToJson() const {
  // Starting as an explicit array makes an empty list write [] instead of null, which FromJson
  // would refuse.
  ordered_json entries = ordered_json::array();
  for (const RankInfo& r : Rank) entries.push_back(ordered_json{{"User", UserToJson(r.User)}, {"Rank", r.Rank}});
  return ordered_json{{"RankID", RankID}, {"Rank", std::move(entries)}}.dump();
}

std::optional<RankList> RankList::FromJson(std::string_view text) {
  if (text.size() > kMaxJsonBytes) return std::nullopt;
  const ordered_json j = ordered_json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  if (!j.contains("RankID") || !j["RankID"].is_number_unsigned() || !IntIn(j["RankID"], 0, UINT32_MAX))
    return std::nullopt;
  if (!j.contains("Rank") || !j["Rank"].is_array() || j["Rank"].size() > kMaxEntries) return std::nullopt;
  RankList list;
  list.RankID = j["RankID"].get<uint32_t>();
  for (const auto& e : j["Rank"]) {
    RankInfo info;
    if (!e.is_object() || !e.contains("User") || !UserFromJson(e["User"], info.User)) return std::nullopt;
    if (!e.contains("Rank") || !IntIn(e["Rank"], INT_MIN, INT_MAX)) return std::nullopt;
    info.Rank = e["Rank"].get<int>();
    list.Rank.push_back(std::move(info));
  }
  return list;
}

}  // namespace tenfold
