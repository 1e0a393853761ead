/*
 * Hands time text to the shared timer formatter and clamps a line's leftover width: 300 and 200
 * leave 0.
 */
#include "screens/records/StatisticsFormat.h"

#include <algorithm>

#include "foundation/CommonFunction_Text.h"

namespace tenfold::StatisticsFormat {

std::string Time(int seconds) {
  return CommonFunction::GetTimerString(seconds);
}

float FillerWidth(float titleWidth, float valueWidth) {
  return std::max(0.f, kLineWidth - titleWidth - valueWidth);
}

}  // namespace tenfold::StatisticsFormat
