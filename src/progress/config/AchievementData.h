#pragma once
// The achievement table: one record per achievement, with its kind (an
// AchievementType number), target, props awarded on completion and texts.

#include "progress/config/ConfigBase.h"
#include "progress/config/ConfigDataBase.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tenfold {

class AchievementData : public ConfigDataBase {
 public:
  uint32_t ID = 0;
  int32_t Type = 0;
  int32_t Value = 0;
  std::string Icon;
  int32_t AwardTip = 0;
  int32_t AwardBomb = 0;
  int32_t AwardUndo = 0;
  int32_t AwardSwap = 0;
  std::string NameCN;
  std::string NameEN;
  std::string DesProCN;
  std::string DesProEN;
  std::string DesEndCN;
  std::string DesEndEN;

  uint32_t Key() const override { return ID; }
  void ReadFields(ConfigRecordReader& reader) override;
};

class AchievementDataConfig : public ConfigBase<AchievementData> {
 public:
  static constexpr std::string_view ConfigName = "AchievementDataConfig";
};

}  // namespace tenfold
