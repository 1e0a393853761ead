/*
 * Limits self-opening pop-ups by remembering the count of games started when the last one opened.
 */
#include "play/rewards/HomePopups.h"

#include "play/game/GameManager.h"
#include "play/presentation/ThemeManager.h"
#include "play/rewards/DailyRewardManager.h"
#include "play/rewards/RateManager.h"
#include "play/rewards/RecommendModeManager.h"

namespace tenfold {

bool HomePopups::MayOpen() const {
  if (!RecommendModeManager::Instance().HasPlayed()) return false;
  // After a pop-up opened at count 2, this stays false until the count is no longer 2.
  return !_opened || GameManager::Instance().GamesStarted() != _gamesAtOpen;
}

bool HomePopups::OpenOne(const std::function<bool()>& recommend) {
  if (!MayOpen()) return false;
  // The chain stops at the first one that shows, so those after it are not asked and stay due.
  const bool opened = ThemeManager::Instance().ShowChooseTheme() ||
                      DailyRewardManager::Instance().ShowDailyReward() || RateManager::Instance().ShowRateUI() ||
                      (recommend && recommend());
  if (opened) {
    _opened = true;
    _gamesAtOpen = GameManager::Instance().GamesStarted();
  }
  return opened;
}

}  // namespace tenfold
