/*
 * Keeps four prop counts as comma-separated text under one settings key and turns them into stock
 * changes. GrantLeftOver chains Load, GrantNow and Clear, so a waiting award is paid out and then
 * forgotten. Array position is the only link between a count and its prop, so the saved text and
 * kProps must keep the same order.
 */
#include "screens/records/PendingAchievementAward.h"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/SettingsStore.h"
#include "foundation/Context.h"
#include "foundation/MDebug.h"
#include "play/player/PlayerData.h"

namespace tenfold::PendingAchievementAward {

namespace {
constexpr std::array<EPropType, 4> kProps{EPropType::Tip, EPropType::Boom, EPropType::Undo, EPropType::Swap};
}  // namespace

void Save(const std::array<int, 4>& totals) {
  std::string text;
  for (int n : totals) {
    if (!text.empty()) text += ',';
    text += std::to_string(n);
  }
  Context::Current().Store().SetString(kKey, text);
}

std::array<int, 4> Load() {
  const std::string text = Context::Current().Store().GetString(kKey, "");
  std::array<int, 4> totals{};
  if (text.empty()) return totals;
  std::string_view rest = text;
  for (std::size_t i = 0; i < totals.size(); ++i) {
    const std::size_t comma = rest.find(',');
    const std::string_view piece = rest.substr(0, comma);
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), totals[i]);
    const bool last = i + 1 == totals.size();
    // Each piece must be a whole non-negative number; the first three need a comma after them and
    // the fourth must have none. So "1,2,3" fails at i = 2 and "1,2,3,4,5" at i = 3.
    if (ec != std::errc() || end != piece.data() + piece.size() || totals[i] < 0 ||
        (last ? comma != std::string_view::npos : comma == std::string_view::npos)) {
      MDebug::LogError(std::string("[PendingAchievementAward] ") + kKey + " does not read: \"" + text.substr(0, 64) + "\"");
      return {};
    }
    if (!last) rest.remove_prefix(comma + 1);
  }
  return totals;
}

void Clear() {
  Context::Current().Store().SetString(kKey, "");
}

void GrantNow(const std::array<int, 4>& totals, const char* source) {
  for (std::size_t i = 0; i < kProps.size(); ++i)
    if (totals[i] > 0) PlayerData::Instance().ChangeProp(kProps[i], totals[i], "get", source);
}

void GrantLeftOver() {
  const std::array<int, 4> totals = Load();
  GrantNow(totals, "achievement_restored");
  // Unreadable text loads as zeros but is not empty, so it is cleared here as well.
  if (!Context::Current().Store().GetString(kKey, "").empty()) Clear();
}

}  // namespace tenfold::PendingAchievementAward
