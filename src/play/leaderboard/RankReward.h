#pragma once
// The one way the leaderboard hands out props: the props go to the stock
// (PlayerData.ChangeProp with the given way and location), then the reward
// screen lists them (CommonFunction::ShowReward).
#include <string>
#include <vector>

#include "progress/config/ShopDataItem.h"

namespace tenfold::RankReward {

void Give(const std::vector<ShopDataItem>& items, const std::string& way, const std::string& location,
          const std::string& icon, const std::string& text);

}  // namespace tenfold::RankReward
