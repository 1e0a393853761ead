/*
 * Merges two reward lists into one by prop type, on a copy of the first, so {Tip 2} with {Tip 1,
 * Undo 1} gives {Tip 3, Undo 1}.
 */
#include "progress/rewards/RewardGifts.h"

#include <algorithm>

namespace tenfold {

std::vector<ShopDataItem> CombineRewards(const std::vector<ShopDataItem>& normal,
                                         const std::vector<ShopDataItem>& extra) {
  std::vector<ShopDataItem> all = normal;
  // The search covers entries appended earlier, so a prop repeated within extra is summed too.
  for (const ShopDataItem& item : extra) {
    auto same = std::find_if(all.begin(), all.end(),
                             [&](const ShopDataItem& a) { return a.proptype == item.proptype; });
    if (same != all.end())
      same->num += item.num;
    else
      all.push_back(item);
  }
  return all;
}

}  // namespace tenfold
