#pragma once
// The fixed gifts of the rewards (beside the daily reward table): the
// game-start gift a rewarded video hands out, and the daily reward's icon
// (an icon template under the theme's icon path).
#include <vector>

#include "progress/config/ShopDataItem.h"

namespace tenfold::Const {

inline constexpr const char* DailyRewardsIcon = "UI_juese_1";

// 2 tips and 1 undo.
inline const std::vector<ShopDataItem>& EnterGameRewards() {
  static const std::vector<ShopDataItem> gifts = {{EPropType::Tip, 2}, {EPropType::Undo, 1}};
  return gifts;
}

}  // namespace tenfold::Const

namespace tenfold {

// The normal items followed by the extra ones, each extra count added to the
// first entry of its prop (appended when there is none). The inputs stay as
// they are: a row of the table is never changed by being given.
std::vector<ShopDataItem> CombineRewards(const std::vector<ShopDataItem>& normal,
                                         const std::vector<ShopDataItem>& extra);

}  // namespace tenfold
