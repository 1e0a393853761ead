/*
 * Adds a list of props to the player's stocks, reporting each with its way and location, and then
 * shows the same list.
 */
#include "play/leaderboard/RankReward.h"

#include "play/player/PlayerData.h"
#include "play/rewards/RewardShow.h"

namespace tenfold::RankReward {

void Give(const std::vector<ShopDataItem>& items, const std::string& way, const std::string& location,
          const std::string& icon, const std::string& text) {
  PlayerData::Instance().ChangeProp(&items, way, location);
  CommonFunction::ShowReward(items, icon, text);
}

}  // namespace tenfold::RankReward
