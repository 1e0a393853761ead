/*
 * Reads a daily reward row and turns its two reward texts into prop lists, with the table also
 * recording its row count. ReadFields must fill the texts before DeserializeMember parses them.
 */
#include "progress/config/DailyRewardData.h"

#include "progress/config/ConfigParse.h"
#include "progress/config/ConfigRecordReader.h"

namespace tenfold {

void DailyRewardData::ReadFields(ConfigRecordReader& reader) {
  reader.Read("ID", ID);
  reader.Read("NorReward", NorReward);
  reader.Read("AdvReward", AdvReward);
}

LoadResult DailyRewardData::DeserializeMember() {
  LoadResult result = ConfigParse::FieldToPropItems("NorReward", NorReward, NorRewardItems);
  if (!result) {
    // A bad NorReward ends the work here, leaving AdvRewardItems untouched.
    return result;
  }
  return ConfigParse::FieldToPropItems("AdvReward", AdvReward, AdvRewardItems);
}

LoadResult DailyRewardDataConfig::DeserializeDataMember() {
  // Set before the base step runs, so the count is in place even if that step fails.
  DataCount = static_cast<int32_t>(Count());
  return ConfigBase<DailyRewardData>::DeserializeDataMember();
}

}  // namespace tenfold
