#pragma once
// The daily reward cycle: row ID n is given on the n-th reward day of a
// cycle, so the keys run from 1 to DataCount without gaps.

#include "progress/config/ConfigBase.h"
#include "progress/config/ConfigDataBase.h"
#include "progress/config/ShopDataItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

class DailyRewardData : public ConfigDataBase {
 public:
  uint32_t ID = 0;
  std::string NorReward;
  std::string AdvReward;
  // Parsed after loading; unset when the text is empty or "0".
  std::optional<std::vector<ShopDataItem>> NorRewardItems;
  std::optional<std::vector<ShopDataItem>> AdvRewardItems;

  uint32_t Key() const override { return ID; }
  void ReadFields(ConfigRecordReader& reader) override;
  LoadResult DeserializeMember() override;
};

class DailyRewardDataConfig : public ConfigBase<DailyRewardData> {
 public:
  static constexpr std::string_view ConfigName = "DailyRewardDataConfig";

  // Number of rows, counted by the post-load fix-up.
  int32_t DataCount = 0;

  LoadResult DeserializeDataMember() override;
};

}  // namespace tenfold
