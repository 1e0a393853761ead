/*
 * Tests the keyed configuration tables from two sides: records added by hand through AddData, then
 * JSON fixtures read by ConfigLoadTool into the same kind of table. Both routes must keep the
 * first record of a key and hand the records out in the order they arrived. The file tests point
 * the resource root at the fixture folder before loading, because table paths are resolved against
 * it. Broken fixtures must give a null table, a failed LoadResult and a single error line.
 */
#include "progress/config/ConfigLoadTool.h"
#include "progress/config/DailyRewardData.h"
#include "progress/config/RankData.h"
#include "progress/config/ShopData.h"

#include "support/ScopedResourceRoot.h"
#include "ConfigFixtures.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>

namespace tenfold {
namespace {

// Sets only the key and the score range; the remaining fields keep their defaults. The record
// comes back as a unique_ptr because AddData takes ownership of it.
std::unique_ptr<RankData> Band(uint32_t id, int32_t min, int32_t max) {
  auto band = std::make_unique<RankData>();
  band->ID = id;
  band->MinScore = min;
  band->MaxScore = max;
  return band;
}

// AddData's return value tells whether the record was taken. The second record with key 1 is
// refused, so MaxScore stays 100 instead of becoming 6, and the refused null adds nothing to the
// count.
TEST(ConfigBaseTest, FirstRecordOfAKeyWins) {
  RankDataConfig table;
  EXPECT_TRUE(table.AddData(Band(1, 0, 100)));
  EXPECT_FALSE(table.AddData(Band(1, 5, 6)));
  EXPECT_FALSE(table.AddData(nullptr));
  ASSERT_NE(table.GetData(1), nullptr);
  EXPECT_EQ(table.GetData(1)->MaxScore, 100);
  EXPECT_EQ(table.Count(), 1u);
  EXPECT_EQ(table.GetData(2), nullptr);
}

// Compares addresses, not contents: a caller may hold on to the reference, so later calls and
// later additions must not move the list to another object.
TEST(ConfigBaseTest, DataListIsTheSameListInTableOrder) {
  RankDataConfig table;
  table.AddData(Band(3, 300, 900));
  table.AddData(Band(1, 0, 100));
  const auto& first = table.GetDataList();
  const auto& second = table.GetDataList();
  EXPECT_EQ(&first, &second);
  ASSERT_EQ(first.size(), 2u);
  // Key 3 was added before key 1 and stays in front: the list follows insertion, not key order.
  EXPECT_EQ(first[0]->ID, 3u);
  EXPECT_EQ(first[1]->ID, 1u);
  // A record added later still joins the same list, at its end.
  table.AddData(Band(2, 100, 300));
  EXPECT_EQ(&table.GetDataList(), &first);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[2]->ID, 2u);
}

TEST(ConfigBaseTest, LoadedTableKeepsFileOrderAndFirstOfARepeatedKey) {
  ScopedResourceRoot root(ConfigFixtures());
  Log::ScopedCapture log;
  auto table = ConfigLoadTool::LoadConfig<RankDataConfig>("Config/RankDuplicate");
  ASSERT_NE(table, nullptr);
  // A repeated key is not a load error; the surplus record is dropped without an error line.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  const auto& list = table->GetDataList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->ID, 2u);
  EXPECT_EQ(list[1]->ID, 1u);
  EXPECT_EQ(list[2]->ID, 3u);
  // The name shows which of the records sharing key 2 was kept.
  EXPECT_EQ(table->GetData(2)->NameEN, "Second");
  // PropItems is optional, so a record without rewards has no value at all, which differs from an
  // empty list.
  EXPECT_FALSE(table->GetData(1)->PropItems.has_value());
  ASSERT_TRUE(table->GetData(3)->PropItems.has_value());
  EXPECT_EQ(*table->GetData(3)->PropItems,
            (std::vector<ShopDataItem>{{EPropType::Tip, 2}, {EPropType::Swap, 1}}));
}

TEST(ConfigBaseTest, DailyRewardTableCountsItsRowsAndParsesBothLists) {
  ScopedResourceRoot root(ConfigFixtures());
  auto table = ConfigLoadTool::LoadConfig<DailyRewardDataConfig>("Config/DailyRewardFive");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->DataCount, 5);

  const auto* row1 = table->GetData(1);
  // Fatal on purpose: the next lines dereference both optionals, which is undefined when they hold
  // nothing.
  ASSERT_TRUE(row1->NorRewardItems && row1->AdvRewardItems);
  EXPECT_EQ(*row1->NorRewardItems, (std::vector<ShopDataItem>{{EPropType::Tip, 2}, {EPropType::Undo, 1}}));
  EXPECT_EQ(*row1->AdvRewardItems, (std::vector<ShopDataItem>{{EPropType::Tip, 1}, {EPropType::Boom, 1}}));
  EXPECT_FALSE(table->GetData(2)->NorRewardItems.has_value());
  EXPECT_FALSE(table->GetData(2)->AdvRewardItems.has_value());
  EXPECT_EQ(*table->GetData(4)->NorRewardItems, (std::vector<ShopDataItem>{{EPropType::Boom, 1}}));
  EXPECT_EQ(*table->GetData(4)->AdvRewardItems, (std::vector<ShopDataItem>{{EPropType::Tip, 2}}));
}

TEST(ConfigBaseTest, StoreOffersBySectionInTableOrder) {
  ScopedResourceRoot root(ConfigFixtures());
  auto table = ConfigLoadTool::LoadConfig<ShopDataConfig>("Config/ShopSections");
  ASSERT_NE(table, nullptr);
  const auto videos = table->GetDataByStoreType(2);
  ASSERT_EQ(videos.size(), 2u);
  EXPECT_EQ(videos[0]->ID, 13u);
  EXPECT_EQ(videos[1]->ID, 14u);
  EXPECT_EQ(table->GetDataByStoreType(1).size(), 1u);
  // A section without offers gives an empty list, so callers can loop over the result without a
  // check.
  EXPECT_TRUE(table->GetDataByStoreType(9).empty());
  EXPECT_EQ((*table->GetData(1)->PropItems)[1], (ShopDataItem{EPropType::Boom, 2}));
}

// One damaged fixture and the words its error must contain.
struct BrokenTableCase {
  const char* file;
  const char* detail;  // a part of the error line that names what is wrong
};

// Runs each fixture through the same load and checks three outputs against each other: the
// returned pointer, the LoadResult and the captured log. Records are counted from zero in the
// messages, so "record #1 (ID 2)" is the second row of the file.
TEST(ConfigLoadToolTest, BrokenTableFailsWithOneLineNamingTheFileAndRecord) {
  const BrokenTableCase cases[] = {
      {"Missing", "file is missing"},
      {"BadJson", "not valid JSON"},
      {"NotArray", "expected an array"},
      {"NotObject", "record #1: expected an object"},
      {"MissingField", "record #1 (ID 2): missing field \"AdvReward\""},
      {"WrongType", "record #1 (ID 2): field \"NorReward\" must be a text"},
      {"NegativeKey", "record #0 (ID -3): field \"ID\" must be an unsigned 32-bit integer"},
      {"FloatKey", "record #0: field \"ID\" must be an unsigned 32-bit integer"},
      {"BadPropNumber", "record ID 2: field \"AdvReward\": \"1:x\""},
  };
  ScopedResourceRoot root(ConfigFixtures());
  for (const auto& c : cases) {
    // A new capture per case, so the count of one below covers this load alone.
    Log::ScopedCapture log;
    // Starts as a success, so a load that failed without filling in the result would be caught by
    // the check below.
    LoadResult result = LoadResult::Ok();
    const std::string path = std::string("Config/") + c.file;
    auto table = ConfigLoadTool::LoadConfig<DailyRewardDataConfig>(path, &result);
    EXPECT_EQ(table, nullptr) << c.file;
    EXPECT_FALSE(result) << c.file;
    const auto errors = log.Lines(LogLevel::Error);
    // Fatal because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u) << c.file;
    // The path is passed without an extension, yet the message must name the real file, for
    // example "Config/BadJson.json".
    EXPECT_NE(errors[0].find(path + ".json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.detail), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];
    EXPECT_NE(result.Message().find(c.detail), std::string::npos) << result.Message();
  }
}

TEST(ConfigLoadToolTest, TablePathUsesTheTableName) {
  EXPECT_EQ(ConfigLoadTool::TablePath(RankDataConfig::ConfigName), "Config/RankDataConfig");
  EXPECT_EQ(ConfigLoadTool::TablePath(DailyRewardDataConfig::ConfigName), "Config/DailyRewardDataConfig");
}

}  // namespace
}  // namespace tenfold
