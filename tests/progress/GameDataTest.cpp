// Checks the shipped data against the rules the game relies on: tables load,
// keys are unique, every achievement kind is covered, the daily cycle and the
// rank bands have no gaps, the store holds the offers remote configuration
// tunes, and every text id the game asks for exists in both languages.

#include "progress/config/ConfigLoadTool.h"
#include "progress/config/ConfigManager.h"

#include "support/ScopedResourceRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace tenfold {
namespace {

namespace fs = std::filesystem;

// Text ids that the game's screens, boards and managers look up.
const std::vector<int32_t>& DocumentedTextIds() {
  // Built once on the first call and kept for the whole run, so the returned reference stays
  // valid.
  static const std::vector<int32_t> ids = [] {
    std::vector<int32_t> list = {
        1001, 1002, 1003, 1004, 1005, 1006, 1007,        // message box, prop names
        2001, 2002, 2003, 2004,                          // pause texts per mode
        2014, 2021, 2022, 2023, 2024, 2025,              // hints, leaderboard labels
        2028,                                            // no pair twice
        4100,                                            // no pair
        4201, 4202, 4203, 4204, 4205, 4206, 4210, 4211,  // mode descriptions
    };
    // Both ends are included, which adds thirty ids.
    for (int32_t id = 3001; id <= 3030; ++id) {  // tutorial titles and bodies
      list.push_back(id);
    }
    return list;
  }();
  return ids;
}

// Texts that are formatted with an argument by their users.
const std::set<int32_t> kFormattedTextIds = {2023, 2024, 6105, 6109, 6502, 6523,
                                             6619, 6851, 6852, 6853, 6863, 6864, 6868, 7004, 7005, 7008,
                                             7009, 7010, 7011, 7012, 7013, 7207, 7208, 7209, 8052, 8053, 8054,
                                             8055, 8200, 8201, 8202, 8203, 8204, 8205, 8206,
                                             8207, 8208};

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Parses without the game's own loader, so the tests have an independent view of the file. Invalid
// or empty text makes parse throw, which fails the running test.
nlohmann::json ReadJson(const std::string& relative) {
  return nlohmann::json::parse(ReadFile(fs::path(TENFOLD_ASSETS_DIR) / relative));
}

// Collects the argument marks of a text as a set, so their order and repetition do not matter:
// "{1} of {0}, {0}" gives "{0}" and "{1}". A format suffix is part of the mark, so "{0:00}" and
// "{0}" count as different.
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) {
    found.insert(it->str());
  }
  return found;
}

// A missing list passes, and so does an empty one; tests that require a reward assert that
// themselves before calling this.
void ExpectValidProps(const std::optional<std::vector<ShopDataItem>>& items, const std::string& where) {
  if (!items) {
    return;
  }
  for (const auto& item : *items) {
    const int type = static_cast<int>(item.proptype);
    EXPECT_TRUE(type >= 1 && type <= 4) << where << ": prop type " << type;
    EXPECT_GT(item.num, 0) << where;
  }
}

// Shared base for the data tests. The resource root is a member, so it is set before SetUp runs
// and stays in place until the test has finished.
class GameDataTest : public ::testing::Test {
 protected:
  // Loads a table from its default path. A failure is recorded with the loader's message through
  // EXPECT, because ASSERT works only in functions returning void, so the result can be null here.
  template <class T>
  std::unique_ptr<T> Load() {
    LoadResult result = LoadResult::Ok();
    auto table = ConfigLoadTool::LoadConfig<T>(&result);
    EXPECT_TRUE(result) << result.Message();
    return table;
  }

  ScopedResourceRoot _root{TENFOLD_ASSETS_DIR};
};

// The loaded table drops repeated keys without an error, so its count is compared with the raw
// rows of the file. Rows with IDs 1, 1 and 2 would load as two records against three rows, and the
// key set then names the repeated ID.
TEST_F(GameDataTest, EveryTableHasUniqueKeysAndLoadsWhole) {
  const std::map<std::string, std::size_t> loaded = {
      {"AchievementDataConfig", Load<AchievementDataConfig>()->Count()},
      {"ShopDataConfig", Load<ShopDataConfig>()->Count()},
      {"AINameDataConfig", Load<AINameDataConfig>()->Count()},
      {"RankDataConfig", Load<RankDataConfig>()->Count()},
      {"DailyRewardDataConfig", Load<DailyRewardDataConfig>()->Count()},
  };
  for (const auto& [name, count] : loaded) {
    const auto records = ReadJson("Config/" + name + ".json");
    std::set<uint32_t> keys;
    for (const auto& record : records) {
      // insert reports false in second when the key was already there.
      EXPECT_TRUE(keys.insert(record.at("ID").get<uint32_t>()).second)
          << name << " repeats ID " << record.at("ID");
    }
    EXPECT_EQ(count, records.size()) << name;
  }
}

// Walks the table once to check each row and gather the kinds seen, then checks the gathered set
// for holes from 1 to 15.
TEST_F(GameDataTest, AchievementsCoverEveryKindWithSensibleValues) {
  auto table = Load<AchievementDataConfig>();
  ASSERT_NE(table, nullptr);
  std::set<int32_t> kinds;
  for (const auto* a : table->GetDataList()) {
    const std::string where = "achievement " + std::to_string(a->ID);
    EXPECT_TRUE(a->Type >= 1 && a->Type <= 15) << where << " has type " << a->Type;
    kinds.insert(a->Type);
    EXPECT_GT(a->Value, 0) << where;
    for (int32_t award : {a->AwardTip, a->AwardBomb, a->AwardUndo, a->AwardSwap}) {
      EXPECT_GE(award, 0) << where;
    }
    // Single awards may be zero, but their sum may not: each achievement has to give something.
    EXPECT_GT(a->AwardTip + a->AwardBomb + a->AwardUndo + a->AwardSwap, 0) << where;
    // Loops over pointers so that the seven strings are checked without copying them.
    for (const std::string* text :
         {&a->Icon, &a->NameCN, &a->NameEN, &a->DesProCN, &a->DesProEN, &a->DesEndCN, &a->DesEndEN}) {
      EXPECT_FALSE(text->empty()) << where;
    }
  }
  for (int32_t kind = 1; kind <= 15; ++kind) {
    EXPECT_EQ(kinds.count(kind), 1u) << "no achievement of kind " << kind;
  }
  // Completing achievements is itself an achievement; its targets must be reachable.
  for (const auto* a : table->GetDataList()) {
    // The bound is strict because such a row cannot count towards its own target: in a table of 20
    // rows a target of 19 passes and a target of 20 fails.
    if (a->Type == 12) {
      EXPECT_LT(a->Value, static_cast<int32_t>(table->Count())) << "achievement " << a->ID;
    }
  }
}

// Looks the rows up by key from 1 to DataCount, so a gap shows as a null row while the order in
// the file does not matter. With seven rows, keys 1 to 6 and 8 would fail at 7.
TEST_F(GameDataTest, DailyRewardsRunFromOneWithoutGaps) {
  auto table = Load<DailyRewardDataConfig>();
  ASSERT_NE(table, nullptr);
  ASSERT_GE(table->DataCount, 1);
  EXPECT_EQ(table->DataCount, 7);
  for (int32_t id = 1; id <= table->DataCount; ++id) {
    const auto* row = table->GetData(static_cast<uint32_t>(id));
    ASSERT_NE(row, nullptr) << "no daily reward " << id;
    // The normal reward must exist and hold something. The second list may be absent, which
    // ExpectValidProps accepts.
    ASSERT_TRUE(row->NorRewardItems && !row->NorRewardItems->empty()) << "daily reward " << id;
    ExpectValidProps(row->NorRewardItems, "daily reward " + std::to_string(id));
    ExpectValidProps(row->AdvRewardItems, "daily reward " + std::to_string(id) + " (ad)");
  }
}

// Checks each band by itself and against the one before it, in file order. The 32-bit limit on
// width times 15 allows a width of at most 143165576. The top band must reach at least a hundred
// times its own start.
TEST_F(GameDataTest, RankBandsAscendFromZeroWithoutGaps) {
  auto table = Load<RankDataConfig>();
  ASSERT_NE(table, nullptr);
  const auto& bands = table->GetDataList();
  // Fatal because front and back need a list that is not empty.
  ASSERT_GE(bands.size(), 2u);
  EXPECT_EQ(bands.front()->MinScore, 0);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const auto* band = bands[i];
    const std::string where = "band " + std::to_string(band->ID);
    EXPECT_LT(band->MinScore, band->MaxScore) << where;
    // Opponent scores are drawn with width * 15 / 100 in 32-bit integers.
    EXPECT_LE(static_cast<int64_t>(band->MaxScore - band->MinScore) * 15, std::numeric_limits<int32_t>::max())
        << where;
    EXPECT_FALSE(band->NameCN.empty() || band->NameEN.empty() || band->Icon.empty()) << where;
    ExpectValidProps(band->PropItems, where);
    if (i > 0) {
      EXPECT_GT(band->ID, bands[i - 1]->ID) << where;
      // Neighbours share their border value: a band from 0 to 100 has to be followed by one
      // starting at exactly 100. A start of 101 would leave a gap and 99 an overlap.
      EXPECT_EQ(band->MinScore, bands[i - 1]->MaxScore) << where;
      // Only bands after the first must carry a reward; the starting band is exempt.
      EXPECT_TRUE(band->PropItems && !band->PropItems->empty()) << where << " rewards nothing";
    }
  }
  // The top band is open-ended in practice.
  EXPECT_GE(bands.back()->MaxScore, 100 * bands.back()->MinScore);
}

TEST_F(GameDataTest, OpponentNamesAreManyWithCountryCodes) {
  auto table = Load<AINameDataConfig>();
  ASSERT_NE(table, nullptr);
  EXPECT_GE(table->Count(), 100u);
  std::set<std::string> names;
  for (const auto* ai : table->GetDataList()) {
    EXPECT_FALSE(ai->Name.empty()) << "name " << ai->ID;
    // Names must be unique as well as keys; the table itself only guards the keys.
    EXPECT_TRUE(names.insert(ai->Name).second) << "repeated name " << ai->Name;
    // Fatal because both letters are indexed next.
    ASSERT_EQ(ai->Country.size(), 2u) << ai->Name;
    // The cast matters: isupper is undefined for negative values, which a plain char can hold for
    // bytes outside ASCII.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(ai->Country[0])) &&
                std::isupper(static_cast<unsigned char>(ai->Country[1])))
        << ai->Name << ": " << ai->Country;
  }
}

// Looks up eight offers by ID and checks the prop of their first item, since the remote count
// applies to that item. Reordering an offer's items in the data would let the count land on
// another prop.
TEST_F(GameDataTest, StoreHoldsTheRemotelyTunedOffers) {
  auto table = Load<ShopDataConfig>();
  ASSERT_NE(table, nullptr);
  // Remote configuration sets the count of each offer's first item by prop.
  const std::map<uint32_t, EPropType> tuned = {
      {13, EPropType::Tip},  {25, EPropType::Tip},  {14, EPropType::Boom}, {26, EPropType::Boom},
      {15, EPropType::Undo}, {27, EPropType::Undo}, {48, EPropType::Swap}, {49, EPropType::Swap},
  };
  for (const auto& [id, prop] : tuned) {
    const auto* offer = table->GetData(id);
    ASSERT_NE(offer, nullptr) << "no store offer " << id;
    ASSERT_TRUE(offer->PropItems && !offer->PropItems->empty()) << "offer " << id;
    // Only the first item is fixed; further items of the offer may be anything valid.
    EXPECT_EQ(offer->PropItems->front().proptype, prop) << "offer " << id;
  }
  for (const auto* offer : table->GetDataList()) {
    ExpectValidProps(offer->PropItems, "offer " + std::to_string(offer->ID));
    // Zero is an allowed price, a negative one is not.
    EXPECT_GE(offer->Price, 0) << "offer " << offer->ID;
  }
}

// Adds both language tables to the data fixture, so the text tests compare them directly without
// switching the game's language.
class GameTextTest : public GameDataTest {
 protected:
  // A failed ASSERT in SetUp makes the framework skip the test body, so no test runs against a
  // half-filled pair of tables.
  void SetUp() override {
    ASSERT_TRUE(LocalizeManager::LoadTable("LocalizationTool/text_config", _chinese));
    ASSERT_TRUE(LocalizeManager::LoadTable("LocalizationTool/text_config_en", _english));
  }

  // Every text id named in code or in the data (tutorial steps and the like).
  static std::set<int32_t> UsedTextIds() {
    // Begins with the documented ids and adds those found by scanning sources and data; the set
    // merges ids found more than once.
    std::set<int32_t> ids(DocumentedTextIds().begin(), DocumentedTextIds().end());
    // Direct calls, and constants named after the text they hold (kTipTextNoPair = 4100).
    const std::regex codeUse(
        R"((?:GetTextContent|ShowHint\w*)\(\s*(\d+)|\bk\w*Text(?!ure)\w*\s*=\s*(\d{4})\b)");
    // The custom raw-string delimiter is needed because the pattern contains a closing bracket
    // followed by a quote, which would end a plain raw string early. It matches keys ending in one
    // of the four names with a bare number as value.
    const std::regex dataUse(R"re("\w*(?:TitleID|ContentID|TextID|TextId)"\s*:\s*(\d+))re");
    auto scan = [&ids](const fs::path& dir, const std::regex& pattern, std::set<std::string> exts) {
      // A folder that does not exist adds no ids and causes no failure.
      if (!fs::exists(dir)) {
        return;
      }
      for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file() || exts.count(entry.path().extension().string()) == 0) {
          continue;
        }
        // Must be a named variable: the regex iterator keeps positions inside this string and
        // would dangle on a temporary.
        const std::string text = ReadFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
          const auto& match = *it;
          // Group 1 holds the number of a direct call such as GetTextContent(1002), group 2 that
          // of a constant such as kTipTextNoPair = 4100. The data pattern has only group 1, which
          // is set on each of its matches, so group 2 is not read for it.
          ids.insert(std::stoi(match[1].matched ? match[1].str() : match[2].str()));
        }
      }
    };
    // The sources are expected in a src folder beside the tests folder.
    scan(fs::path(TENFOLD_TESTS_DIR).parent_path() / "src", codeUse, {".h", ".cpp"});
    scan(fs::path(TENFOLD_ASSETS_DIR), dataUse, {".json"});
    return ids;
  }

  LocalizeManager::Table _chinese;
  LocalizeManager::Table _english;
};

TEST_F(GameTextTest, EveryUsedTextIdExistsInBothLanguages) {
  for (int32_t id : UsedTextIds()) {
    EXPECT_EQ(_chinese.count(id), 1u) << "text " << id << " missing from text_config";
    EXPECT_EQ(_english.count(id), 1u) << "text " << id << " missing from text_config_en";
  }
}

// The first loop goes from Chinese to English and compares contents; the second only looks for
// English ids without a Chinese partner, as the shared ones have been compared by then.
TEST_F(GameTextTest, BothLanguagesHoldTheSameTextsAndPlaceholders) {
  for (const auto& [id, text] : _chinese) {
    EXPECT_FALSE(text.empty()) << "text " << id;
    const auto english = _english.find(id);
    ASSERT_NE(english, _english.end()) << "text " << id << " has no English";
    EXPECT_FALSE(english->second.empty()) << "text " << id;
    EXPECT_EQ(Placeholders(text), Placeholders(english->second)) << "text " << id;
    // Both sides are 0 or 1, so this fails in both directions: a listed text that lost its "{0}",
    // and an unlisted text that has one and would be shown with the mark unfilled.
    EXPECT_EQ(Placeholders(text).count("{0}"), kFormattedTextIds.count(id)) << "text " << id;
  }
  for (const auto& [id, text] : _english) {
    EXPECT_EQ(_chinese.count(id), 1u) << "English text " << id << " has no Chinese";
  }
}

TEST_F(GameTextTest, PictureTableNamesAPictureForEveryId) {
  LocalizeManager::Table sprites;
  ASSERT_TRUE(LocalizeManager::LoadTable("LocalizationTool/sprite_config", sprites));
  // Without this check an empty table would pass, since the loop below would have nothing to test.
  EXPECT_FALSE(sprites.empty());
  for (const auto& [id, name] : sprites) {
    EXPECT_FALSE(name.empty()) << "picture " << id;
  }
}

}  // namespace
}  // namespace tenfold
