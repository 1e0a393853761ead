/*
 * Fills one name record from its JSON object, each field under its own key.
 */
#include "progress/config/AINameData.h"

#include "progress/config/ConfigRecordReader.h"

namespace tenfold {

void AINameData::ReadFields(ConfigRecordReader& reader) {
  reader.Read("ID", ID);
  reader.Read("Name", Name);
  reader.Read("Country", Country);
}

}  // namespace tenfold
