#pragma once
// The daily deal's words as the screens show them, from the text table:
// "Streak {0}", "Best {0}", and the statistics line "Daily deal  Streak 3
// Best 5" (the two numbers are the player's, read by the caller).
#include <string>

namespace tenfold::DailyTexts {

inline constexpr int kDaily = 6850;
inline constexpr int kStreak = 6851;
inline constexpr int kBest = 6852;

std::string Streak(int days);
std::string Best(int days);
std::string StatisticsLine(int streak, int best);

}  // namespace tenfold::DailyTexts
