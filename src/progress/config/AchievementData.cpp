/*
 * Copies one achievement record out of its JSON object.
 */
#include "progress/config/AchievementData.h"

#include "progress/config/ConfigRecordReader.h"

namespace tenfold {

// No read is tested here: the reader remembers a failure, and the loader asks it once after all
// the fields.
void AchievementData::ReadFields(ConfigRecordReader& reader) {
  reader.Read("ID", ID);
  reader.Read("Type", Type);
  reader.Read("Value", Value);
  reader.Read("Icon", Icon);
  reader.Read("AwardTip", AwardTip);
  reader.Read("AwardBomb", AwardBomb);
  reader.Read("AwardUndo", AwardUndo);
  reader.Read("AwardSwap", AwardSwap);
  reader.Read("NameCN", NameCN);
  reader.Read("NameEN", NameEN);
  reader.Read("DesProCN", DesProCN);
  reader.Read("DesProEN", DesProEN);
  reader.Read("DesEndCN", DesEndCN);
  reader.Read("DesEndEN", DesEndEN);
}

}  // namespace tenfold
