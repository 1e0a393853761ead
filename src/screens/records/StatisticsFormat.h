#pragma once
// The statistics screen's arithmetic, kept apart so it is tested without a
// screen: times as the game screen shows them (hours, minutes, seconds:
// CommonFunction::GetTimerString) and the width left for a line's filler
// between its title and its value.
#include <string>

namespace tenfold::StatisticsFormat {

inline constexpr float kLineWidth = 480.f;

// 95 -> "0:01:35", 3725 -> "1:02:05"; a negative count reads as 0.
std::string Time(int seconds);
// A time not yet set ("-:--:--", the shape of Time's).
inline constexpr const char* kNoTime = "-:--:--";
// kLineWidth minus both texts, never below 0.
float FillerWidth(float titleWidth, float valueWidth);

}  // namespace tenfold::StatisticsFormat
