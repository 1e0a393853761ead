/*
 * Writes a rank list as compact JSON and reads it back, refusing the whole list if one entry is
 * malformed. ToJson and FromJson must agree on field names and types, so change them together.
 */
#include "progress/leaderboard/UserInfo.h"

#include <nlohmann/json.hpp>

namespace tenfold {

namespace {

using ordered_json = nlohmann::ordered_json;

ordered_json UserToJson(const UserInfo& u) {
  return ordered_json{{"ID", u.ID}, {"Name", u.Name}, {"Country", u.Country}, {"PicUrl", u.PicUrl}, {"Score", u.Score}};
}

// Strict: every field present with its type, so a hand-edited or truncated
// entry is refused rather than half read.
bool UserFromJson(const ordered_json& j, UserInfo& out) {
  // All checks come before the first assignment, so a refused entry leaves out unchanged. Each
  // contains test must precede the lookup, because operator[] on a const object requires the key
  // to exist.
  if (!j.is_object()) return false;
  for (const char* key : {"ID", "Name", "Country", "PicUrl"})
    if (!j.contains(key) || !j[key].is_string()) return false;
  if (!j.contains("Score") || !j["Score"].is_number_integer()) return false;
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
  // With exceptions turned off, invalid JSON comes back as a discarded value, tested next.
  const ordered_json j = ordered_json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  if (!j.contains("RankID") || !j["RankID"].is_number_unsigned()) return std::nullopt;
  if (!j.contains("Rank") || !j["Rank"].is_array()) return std::nullopt;
  RankList list;
  list.RankID = j["RankID"].get<uint32_t>();
  for (const auto& e : j["Rank"]) {
    RankInfo info;
    if (!e.is_object() || !e.contains("User") || !UserFromJson(e["User"], info.User)) return std::nullopt;
    if (!e.contains("Rank") || !e["Rank"].is_number_integer()) return std::nullopt;
    info.Rank = e["Rank"].get<int>();
    // Entries keep their order in the text; their Rank numbers are not compared with it.
    list.Rank.push_back(std::move(info));
  }
  return list;
}

}  // namespace tenfold
