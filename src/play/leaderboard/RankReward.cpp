#include "play/leaderboard/RankReward.h"

#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/PlayerData.h"
#include "ui/kit/UIManager.h"

namespace tenfold::RankReward {

void Give(const std::vector<ShopDataItem>& items, const std::string& way, const std::string& location,
          const std::string& icon, const std::string& text) {
  PlayerData::Instance().ChangeProp(&items, way, location);
  UIManager::Instance().ShowGameUI(kRewardUIName);
  MessageCenter::SendMessage(MessageID::UI_REWARD_SET_REWARD, items, icon, text);
}

}  // namespace tenfold::RankReward
