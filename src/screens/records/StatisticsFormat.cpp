#include "screens/records/StatisticsFormat.h"

#include <algorithm>
#include <cstdio>

namespace tenfold::StatisticsFormat {

std::string Time(int seconds) {
  seconds = std::max(0, seconds);
  char out[32];
  std::snprintf(out, sizeof out, "%02d:%02d", seconds / 60, seconds % 60);
  return out;
}

float FillerWidth(float titleWidth, float valueWidth) {
  return std::max(0.f, kLineWidth - titleWidth - valueWidth);
}

}  // namespace tenfold::StatisticsFormat
