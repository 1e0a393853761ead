// Fuzz targets for the configuration tables under assets/: each reader is fed
// the bytes as the table's text. None has a writer, so the promise is: the
// text is refused with a message naming the table, or what is read keeps the
// rules the reader states (keys found, steps rising, sizes in range, values
// equal to the numbers written in the text).
#include <cmath>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/scene/KeyFeed.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "platform/ProfileNames.h"
#include "play/presentation/StarConfig.h"
#include "progress/config/AINameData.h"
#include "progress/config/AchievementData.h"
#include "progress/config/ConfigLoadTool.h"
#include "progress/config/DailyRewardData.h"
#include "progress/config/LocalizeManager.h"
#include "progress/config/RankData.h"
#include "progress/config/ShopData.h"
#include "progress/rewards/PropGiftTimers.h"
#include "screens/common/KeyBindings.h"

namespace tenfold::fuzz {
namespace {

constexpr const char* kFile = "Fuzz/Table";

void RefusedWithTheFile(const char* target, const LoadResult& result) {
  if (result.Message().find(std::string(kFile) + ".json") == std::string::npos)
    Broken(target, "refused without naming the file: \"" + result.Message() + "\"");
}

// A table of the record tool: refused naming the file, or every record in
// table order is found by its key and counted once.
template <class T>
void RecordTable(const char* target, const uint8_t* data, size_t size) {
  Quiet quiet;
  LoadResult result = LoadResult::Fail("");
  const auto table = ConfigLoadTool::ParseConfig<T>(Text(data, size), kFile, &result);
  if (!table) return RefusedWithTheFile(target, result);
  if (!result) Broken(target, "a table came back with a failed result");
  const auto& list = table->GetDataList();
  if (list.size() != table->Count()) Broken(target, "table order and keys disagree");
  for (const auto* record : list)
    if (table->GetData(record->Key()) != record) Broken(target, "a record is not found by its key");
  if constexpr (std::is_same_v<T, DailyRewardDataConfig>)
    if (table->DataCount != static_cast<int32_t>(table->Count())) Broken(target, "DataCount is not the row count");
}

void AchievementTable(const uint8_t* data, size_t size) {
  RecordTable<AchievementDataConfig>("achievement_table", data, size);
}
void ShopTable(const uint8_t* data, size_t size) { RecordTable<ShopDataConfig>("shop_table", data, size); }
void AINameTable(const uint8_t* data, size_t size) { RecordTable<AINameDataConfig>("ai_name_table", data, size); }
void RankTable(const uint8_t* data, size_t size) { RecordTable<RankDataConfig>("rank_table", data, size); }
void DailyRewardTable(const uint8_t* data, size_t size) {
  RecordTable<DailyRewardDataConfig>("daily_reward_table", data, size);
}

// The text and picture tables share one reader.
void TextTable(const uint8_t* data, size_t size) {
  Quiet quiet;
  LocalizeManager::Table table;
  const LoadResult result = LocalizeManager::ParseTable(Text(data, size), kFile, table);
  if (!result) {
    RefusedWithTheFile("text_table", result);
    if (!table.empty()) Broken("text_table", "a refused table left items behind");
  }
}

// Accepted steps rise, are not negative and are the numbers the text holds.
void PropGiftSteps(const uint8_t* data, size_t size) {
  Quiet quiet;
  std::vector<PropGiftTimer> steps;
  const LoadResult result = ParsePropGiftTimers(Text(data, size), steps, kFile);
  if (!result) {
    RefusedWithTheFile("prop_gift_timers", result);
    if (!steps.empty()) Broken("prop_gift_timers", "a refused table left steps behind");
    return;
  }
  const nlohmann::json doc = nlohmann::json::parse(Text(data, size));
  if (steps.empty() || steps.size() != doc.size()) Broken("prop_gift_timers", "steps lost or made up");
  for (size_t i = 0; i < steps.size(); ++i) {
    if (i > 0 && steps[i].Time <= steps[i - 1].Time) Broken("prop_gift_timers", "times do not rise");
    if (steps[i].Time <= 0 || steps[i].MaxCount < 0) Broken("prop_gift_timers", "a step out of range");
    if (doc[i]["Time"] != steps[i].Time || doc[i]["MaxCount"] != steps[i].MaxCount)
      Broken("prop_gift_timers", "step " + std::to_string(i + 1) + " is not the numbers written: " + doc[i].dump());
  }
}

// Every screen named in the text: the bindings read are normalized keys with
// a button path, as the screens look them up.
void KeyBindingTable(const uint8_t* data, size_t size) {
  Quiet quiet;
  const nlohmann::json doc = nlohmann::json::parse(Text(data, size), nullptr, false);
  std::vector<std::string> screens = {"GameUI"};
  if (doc.is_object())
    for (const auto& item : doc.items()) screens.push_back(item.key());
  for (const std::string& screen : screens)
    for (const KeyBinding& binding : KeyBindings::Parse(Text(data, size), screen, kFile))
      if (KeyFeed::Normalize(binding.key) != binding.key) Broken("key_bindings", "a key is not normalized: " + binding.key);
}

void ProfileNameLists(const uint8_t* data, size_t size) {
  std::string why;
  const auto names = ProfileNames::Parse(Text(data, size), &why);
  if (!names) {
    if (why.empty()) Broken("profile_names", "refused without a reason");
    return;
  }
  if (names->adjectives.empty() || names->nouns.empty()) Broken("profile_names", "accepted with an empty list");
  for (const auto* list : {&names->adjectives, &names->nouns})
    for (const std::string& word : *list)
      if (word.empty()) Broken("profile_names", "an empty word was kept");
}

void StarSprites(const uint8_t* data, size_t size) {
  std::string why;
  const auto sprites = StarConfig::Parse(Text(data, size), &why);
  if (!sprites) {
    if (why.empty()) Broken("star_config", "refused without a reason");
    return;
  }
  if (sprites->empty()) Broken("star_config", "accepted with no sprite");
  for (const StarSprite& s : *sprites)
    for (const float side : {s.size.x, s.size.y})
      if (!std::isfinite(side) || side <= 0 || side > StarConfig::MaxSide)
        Broken("star_config", "a size out of range: " + std::to_string(side));
}

}  // namespace

std::vector<NamedTarget> TableTargets() {
  return {
      {"achievement_table", AchievementTable}, {"shop_table", ShopTable},
      {"ai_name_table", AINameTable},          {"rank_table", RankTable},
      {"daily_reward_table", DailyRewardTable}, {"text_table", TextTable},
      {"prop_gift_timers", PropGiftSteps},     {"key_bindings", KeyBindingTable},
      {"profile_names", ProfileNameLists},     {"star_config", StarSprites},
  };
}

}  // namespace tenfold::fuzz
