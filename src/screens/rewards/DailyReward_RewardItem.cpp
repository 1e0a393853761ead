/*
 * Lays out up to four reward items in a row. The constructor binds the item nodes and measures the
 * spacing while they still stand where the layout put them; Init moves them, so it works from that
 * stored spacing and can run again with another list.
 */
#include "screens/rewards/DailyReward_RewardItem.h"

#include <algorithm>
#include <string>

namespace tenfold {

DailyReward_RewardItem::DailyReward_RewardItem(Node* row) {
  if (!row) return;
  for (int i = 0; i < kCount; ++i) _propItems[i] = PropItem(row->Find("Item" + std::to_string(i + 1)));
  Node* first = _propItems[0].Root();
  Node* second = _propItems[1].Root();
  if (first && second)
    _spacing = second->Transform().anchoredPosition.x - first->Transform().anchoredPosition.x;
}

void DailyReward_RewardItem::Init(const std::vector<ShopDataItem>& items, Format format) {
  // With a spacing of 100, three items sit at -100, 0 and 100, and two at -50 and 50.
  const int shown = std::min<int>(static_cast<int>(items.size()), kCount);
  for (int i = 0; i < kCount; ++i) {
    PropItem& item = _propItems[i];
    item.SetActive(i < shown);
    if (i >= shown) continue;
    (item.*format)(items[i]);
    // However many there are, the shown items sit centred in the row.
    if (Node* node = item.Root())
      node->Transform().anchoredPosition.x =
          (static_cast<float>(i) - static_cast<float>(shown - 1) / 2.f) * _spacing;
  }
}

// Gives an empty list while the row itself or a parent is hidden.
std::vector<std::string> DailyReward_RewardItem::ShownTexts() const {
  std::vector<std::string> out;
  for (const PropItem& item : _propItems)
    if (item.Root() && item.Root()->ActiveInHierarchy()) out.push_back(item.NumText());
  return out;
}

}  // namespace tenfold
