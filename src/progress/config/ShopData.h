#pragma once
// The store offers. Type is the store section; Items (a prop list) is what an
// offer gives. Remote configuration sets the count of the first item of some
// offers at start-up, so the offers must each hold at least one item.

#include "progress/config/ConfigBase.h"
#include "progress/config/ConfigDataBase.h"
#include "progress/config/ShopDataItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

class ShopData : public ConfigDataBase {
 public:
  uint32_t ID = 0;
  int32_t Type = 0;
  std::string StoreID;
  std::string StoreName;
  std::string StoreDes;
  std::string StoreType;
  int32_t Price = 0;
  std::string Items;
  int32_t PropType = 0;
  int32_t LimitCount = 0;
  int32_t Duration = 0;
  std::string Icon;
  std::string Sale;
  std::string NameCN;
  std::string NameEN;
  std::string DesCN;
  std::string DesEN;
  // Parsed from Items after loading; unset when Items is empty or "0".
  std::optional<std::vector<ShopDataItem>> PropItems;

  uint32_t Key() const override { return ID; }
  void ReadFields(ConfigRecordReader& reader) override;
  LoadResult DeserializeMember() override;
};

class ShopDataConfig : public ConfigBase<ShopData> {
 public:
  static constexpr std::string_view ConfigName = "ShopDataConfig";

  // The offers of one store section, in table order.
  std::vector<ShopData*> GetDataByStoreType(int32_t type) const;
};

}  // namespace tenfold
