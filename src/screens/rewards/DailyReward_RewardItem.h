#pragma once
// DailyReward_RewardItem: a row of four PropItems ("Item1" .. "Item4" under
// the row's node). Init fills the first items, shows them centred in the row
// and hides the rest; items beyond four are not drawn. The daily reward
// draws its rows with "+{0}"; the reward screen uses the same row with bare
// numbers.
#include <array>
#include <vector>

#include "progress/config/ShopDataItem.h"
#include "screens/rewards/PropItem.h"

namespace tenfold {

class DailyReward_RewardItem {
 public:
  static constexpr int kCount = 4;
  using Format = void (PropItem::*)(const ShopDataItem&);

  DailyReward_RewardItem() = default;
  explicit DailyReward_RewardItem(Node* row);

  void Init(const std::vector<ShopDataItem>& items, Format format = &PropItem::SetValueSignAdd);

  const std::array<PropItem, kCount>& PropItems() const { return _propItems; }
  // The count texts of the shown items, in order.
  std::vector<std::string> ShownTexts() const;

 private:
  std::array<PropItem, kCount> _propItems;
  float _spacing = 0.f;
};

}  // namespace tenfold
