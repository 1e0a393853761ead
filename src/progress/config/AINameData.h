#pragma once
// Names (with a two-letter country code) for the computer-made leaderboard
// entries, used in table order.

#include "progress/config/ConfigBase.h"
#include "progress/config/ConfigDataBase.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tenfold {

class AINameData : public ConfigDataBase {
 public:
  uint32_t ID = 0;
  std::string Name;
  std::string Country;

  uint32_t Key() const override { return ID; }
  void ReadFields(ConfigRecordReader& reader) override;
};

class AINameDataConfig : public ConfigBase<AINameData> {
 public:
  static constexpr std::string_view ConfigName = "AINameDataConfig";
};

}  // namespace tenfold
