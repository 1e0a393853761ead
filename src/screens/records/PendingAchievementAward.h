#pragma once
// The props of the reward box while it waits for its tap, kept in the settings
// store ("AchievementRewardPending": "tip,bomb,undo,swap"), so a game closed
// or killed before the tap still gives them: the next start hands them out.
#include <array>

namespace tenfold::PendingAchievementAward {

inline constexpr const char* kKey = "AchievementRewardPending";

// Totals in EPropType order (Tip, Boom, Undo, Swap).
void Save(const std::array<int, 4>& totals);
// The stored totals; all 0 when there are none or the text does not read
// (logged).
std::array<int, 4> Load();
void Clear();
// Adds what an earlier run left waiting to the stock at once, then clears it.
void GrantLeftOver();
// Adds the totals to the stock at once (no flight), reported as `source`.
void GrantNow(const std::array<int, 4>& totals, const char* source);

}  // namespace tenfold::PendingAchievementAward
