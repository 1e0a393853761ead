#include "screens/deal/DailyTexts.h"

#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenText.h"

namespace tenfold::DailyTexts {

namespace {
std::string Filled(int id, int value) {
  return ScreenText::Format(ConfigManager::Instance().GetTextContent(id), value);
}
}  // namespace

std::string Streak(int days) {
  return Filled(kStreak, days);
}

std::string Best(int days) {
  return Filled(kBest, days);
}

std::string StatisticsLine(int streak, int best) {
  return ConfigManager::Instance().GetTextContent(kDaily) + "   " + Streak(streak) + "   " + Best(best);
}

}  // namespace tenfold::DailyTexts
