/*
 * Keeps the text and picture tables in memory and answers lookups by id. Initialize picks the
 * stored language and loads both tables through Load, while SetLanguage replaces just the texts.
 * Both build new tables in locals and move them into the members after success, so a failed load
 * keeps the old ones. Table reading goes through JsonArrayFile for the array and
 * ConfigRecordReader for its items.
 */
#include "progress/config/LocalizeManager.h"

#include "engine/core/SettingsStore.h"
#include "foundation/MDebug.h"
#include "progress/config/ConfigRecordReader.h"
#include "progress/config/JsonArrayFile.h"

namespace tenfold {

namespace {

// The entry of `id`, or the empty text and an error line naming the lookup.
const std::string& Lookup(const LocalizeManager::Table& table, int32_t id, const char* lookup) {
  const auto it = table.find(id);
  if (it != table.end()) return it->second;
  MDebug::LogError(std::string(lookup) + " Error:No Such Item " + std::to_string(id));
  // The result is a reference, so the empty text needs static lifetime to outlast the call.
  static const std::string empty;
  return empty;
}

}  // namespace

void LocalizeManager::Initialize() {
  const EAppLanguage language = StoredLanguage();
  _status = Load(TextPathFor(language));
  if (_status) {
    // The language changes only after a successful load, so it never names texts that were not
    // loaded.
    _language = language;
    Main::Instance().SetCurrentLanguage(language);
  }
}

EAppLanguage LocalizeManager::StoredLanguage() {
  const int stored = Context::Current().Store().GetInt(kLanguageKey, static_cast<int>(EAppLanguage::Chinese));
  // Any stored number other than English, including an unknown one, gives Chinese.
  return stored == static_cast<int>(EAppLanguage::English) ? EAppLanguage::English : EAppLanguage::Chinese;
}

std::string_view LocalizeManager::TextPathFor(EAppLanguage language) {
  return language == EAppLanguage::English ? LocalizeConst::TextConfigPath_English
                                           : LocalizeConst::TextConfigPath_Runtime;
}

LoadResult LocalizeManager::SetLanguage(EAppLanguage language) {
  if (language != EAppLanguage::English) language = EAppLanguage::Chinese;
  Table texts;
  LoadResult result = LoadTable(TextPathFor(language), texts);
  if (!result) return result;
  // Destroys the old texts, so references returned earlier by GetTextContent must not be kept
  // across a language switch.
  _textConfig = std::move(texts);
  _language = language;
  Main::Instance().SetCurrentLanguage(language);
  Context::Current().Store().SetInt(kLanguageKey, static_cast<int>(language));
  return result;
}

LoadResult LocalizeManager::Load(std::string_view textPath, std::string_view spritePath) {
  Table texts;
  Table sprites;
  LoadResult result = LoadTable(textPath, texts);
  // The picture table is not tried after a text failure, so one error line is written, not two.
  if (result) {
    result = LoadTable(spritePath, sprites);
  }
  if (result) {
    _textConfig = std::move(texts);
    _spriteConfig = std::move(sprites);
  }
  // Status records the latest attempt, so it can report failure while the earlier tables are still
  // in use.
  _status = result;
  return result;
}

const std::string& LocalizeManager::GetTextContent(int32_t id) const {
  return Lookup(_textConfig, id, "GetTextContent");
}

const std::string& LocalizeManager::GetSpriteContent(int32_t id) const {
  return Lookup(_spriteConfig, id, "GetSpriteContent");
}

namespace {

// The items of a read table into `out`, all or nothing.
LoadResult ReadItems(const JsonArrayFile& file, LocalizeManager::Table& out) {
  LocalizeManager::Table table;
  std::size_t index = 0;
  for (const auto& element : file.Root()) {
    std::string where = "item #" + std::to_string(index);
    if (!element.is_object()) {
      return file.Fail(where + ": expected an object");
    }
    int32_t id = 0;
    std::string content;
    ConfigRecordReader reader(element);
    reader.Read("ID", id);
    // The id joins the message only once it is known: "item #3 (ID 4100): ..." against plain "item
    // #3: ...".
    if (reader.Ok()) {
      where += " (ID " + std::to_string(id) + ")";
    }
    reader.Read("Content", content);
    // One check covers both reads, since a failed ID makes the Content read do nothing.
    if (!reader.Ok()) {
      return file.Fail(where + ": " + reader.Error());
    }
    table.emplace(id, std::move(content));  // the first item of an id wins
    ++index;
  }
  // Reached only when all items passed, so a failure leaves the caller's table as it was.
  out = std::move(table);
  return LoadResult::Ok();
}

}  // namespace

LoadResult LocalizeManager::LoadTable(std::string_view resPath, Table& out) {
  JsonArrayFile file(resPath, "LoadLocalize Error");
  if (LoadResult read = file.Read("items"); !read) return read;
  return ReadItems(file, out);
}

LoadResult LocalizeManager::ParseTable(std::string_view text, std::string_view resPath, Table& out) {
  JsonArrayFile file(resPath, "LoadLocalize Error");
  if (LoadResult read = file.Parse(text, "items"); !read) return read;
  return ReadItems(file, out);
}

}  // namespace tenfold
