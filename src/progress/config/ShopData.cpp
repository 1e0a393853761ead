/*
 * Reads store offers, parses what each one gives, and selects offers by section. ReadFields must
 * come before DeserializeMember, which builds PropItems from the Items text.
 */
#include "progress/config/ShopData.h"

#include "progress/config/ConfigParse.h"
#include "progress/config/ConfigRecordReader.h"

namespace tenfold {

void ShopData::ReadFields(ConfigRecordReader& reader) {
  reader.Read("ID", ID);
  reader.Read("Type", Type);
  reader.Read("StoreID", StoreID);
  reader.Read("StoreName", StoreName);
  reader.Read("StoreDes", StoreDes);
  reader.Read("StoreType", StoreType);
  reader.Read("Price", Price);
  reader.Read("Items", Items);
  reader.Read("PropType", PropType);
  reader.Read("LimitCount", LimitCount);
  reader.Read("Duration", Duration);
  reader.Read("Icon", Icon);
  reader.Read("Sale", Sale);
  reader.Read("NameCN", NameCN);
  reader.Read("NameEN", NameEN);
  reader.Read("DesCN", DesCN);
  reader.Read("DesEN", DesEN);
}

LoadResult ShopData::DeserializeMember() {
  return ConfigParse::FieldToPropItems("Items", Items, PropItems);
}

std::vector<ShopData*> ShopDataConfig::GetDataByStoreType(int32_t type) const {
  std::vector<ShopData*> offers;
  for (ShopData* offer : GetDataList()) {
    // Compares the numeric Type field, not the StoreType text. The result holds the same pointers
    // as GetDataList, so changes made through them reach the table's records, and no match gives
    // an empty list.
    if (offer->Type == type) {
      offers.push_back(offer);
    }
  }
  return offers;
}

}  // namespace tenfold
