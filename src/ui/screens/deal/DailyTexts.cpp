/*
 * Looks up the daily deal's phrases by id and fills in their numbers. StatisticsLine is built from
 * Streak and Best, so a change to either phrase shows there too.
 */
#include "ui/screens/deal/DailyTexts.h"

#include "progress/config/ConfigManger.h"
#include "ui/screens/ScreenText.h"

namespace tenfold::DailyTexts {

namespace {
std::string Filled(int id, int value) {
  return ScreenText::Format(ConfigManger::Instance().GetTextContent(id), value);
}
}  // namespace

std::string Streak(int days) {
  return Filled(kStreak, days);
}

std::string Best(int days) {
  return Filled(kBest, days);
}

std::string StatisticsLine(int streak, int best) {
  return ConfigManger::Instance().GetTextContent(kDaily) + "   " + Streak(streak) + "   " + Best(best);
}

}  // namespace tenfold::DailyTexts
