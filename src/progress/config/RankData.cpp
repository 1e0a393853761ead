/*
 * Reads one score band's fields and parses its Reward text into PropItems. DeserializeMember works
 * on the stored text, so ReadFields has to run first.
 */
#include "progress/config/RankData.h"

#include "progress/config/ConfigParse.h"
#include "progress/config/ConfigRecordReader.h"

namespace tenfold {

void RankData::ReadFields(ConfigRecordReader& reader) {
  reader.Read("ID", ID);
  reader.Read("Icon", Icon);
  reader.Read("NameCN", NameCN);
  reader.Read("NameEN", NameEN);
  reader.Read("MinScore", MinScore);
  reader.Read("MaxScore", MaxScore);
  reader.Read("Reward", Reward);
}

LoadResult RankData::DeserializeMember() {
  return ConfigParse::FieldToPropItems("Reward", Reward, PropItems);
}

}  // namespace tenfold
