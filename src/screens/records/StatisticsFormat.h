#pragma once
// The statistics screen's arithmetic, kept apart so it is tested without a
// screen: times as "mm:ss" (TIMEFORMAT, whole minutes not wrapped at 60) and
// the width left for a line's filler between its title and its value.
#include <string>

namespace tenfold::StatisticsFormat {

inline constexpr const char* TIMEFORMAT = "{0:D2}:{1:D2}";
inline constexpr float kLineWidth = 480.f;

// 95 -> "01:35", 3725 -> "62:05"; a negative count reads as 0.
std::string Time(int seconds);
// kLineWidth minus both texts, never below 0.
float FillerWidth(float titleWidth, float valueWidth);

}  // namespace tenfold::StatisticsFormat
