#pragma once
// One prop reward: a prop type and a count. Reward lists in the tables are
// written as type:count pairs separated by commas ("1:3,3:1" is three tips and
// one undo) and parsed into these by ConfigParse::ToPropItems.

#include "board/rules/GameWords.h"

#include <cstdint>

namespace tenfold {

struct ShopDataItem {
  EPropType proptype = EPropType::Tip;
  int32_t num = 0;

  friend bool operator==(const ShopDataItem&, const ShopDataItem&) = default;
};

}  // namespace tenfold
