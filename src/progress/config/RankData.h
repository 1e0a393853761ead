#pragma once
// The leaderboard's score bands: a band holds totals with
// MinScore <= total < MaxScore and rewards its props (Reward, a prop list) when
// the player first reaches it. Bands ascend with ID.

#include "progress/config/ConfigBase.h"
#include "progress/config/ConfigDataBase.h"
#include "progress/config/ShopDataItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

class RankData : public ConfigDataBase {
 public:
  uint32_t ID = 0;
  std::string Icon;
  std::string NameCN;
  std::string NameEN;
  int32_t MinScore = 0;
  int32_t MaxScore = 0;
  std::string Reward;
  // Parsed from Reward after loading; unset when Reward is empty or "0".
  std::optional<std::vector<ShopDataItem>> PropItems;

  uint32_t Key() const override { return ID; }
  void ReadFields(ConfigRecordReader& reader) override;
  LoadResult DeserializeMember() override;
};

class RankDataConfig : public ConfigBase<RankData> {
 public:
  static constexpr std::string_view ConfigName = "RankDataConfig";
};

}  // namespace tenfold
