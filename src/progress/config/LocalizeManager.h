#pragma once
// Texts and pictures by number. Every text the game shows from code is looked
// up here ("GetTextContent(4100)"); the picture table maps ids to picture
// resource names. Both tables ship as JSON arrays of {"ID": int, "Content":
// text} under LocalizationTool/: text_config (Chinese, the default) and
// text_config_en (English), with the same ids.
//
// The language is the player's stored choice ("key_Language", an int of
// EAppLanguage: 1 Chinese, 2 English; default Chinese), read by Initialize;
// SetLanguage switches the text table at once and stores the choice (the
// caller rebuilds the showing screens). Main::CurrentLanguage follows it.
//
// Loading is all or nothing: a missing or damaged table fails start-up with
// one error line naming the file (and the item). A repeated ID keeps the first
// item. A lookup of an unknown id gives the empty text and an error line.

#include "foundation/Main.h"
#include "foundation/Singleton.h"
#include "progress/config/LoadResult.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tenfold {

namespace LocalizeConst {
inline constexpr std::string_view TextConfigPath_Runtime = "LocalizationTool/text_config";
inline constexpr std::string_view TextConfigPath_English = "LocalizationTool/text_config_en";
inline constexpr std::string_view SpriteConfigPath_Runtime = "LocalizationTool/sprite_config";
}  // namespace LocalizeConst

class LocalizeManager : public Singleton<LocalizeManager> {
 public:
  using Table = std::unordered_map<int32_t, std::string>;

  static constexpr const char* kLanguageKey = "key_Language";

  // Loads the stored language's text table and the picture table; see
  // Status() for the outcome.
  void Initialize() override;
  // Loads the language's text table; on success it is the current one and
  // the choice is stored. On failure (one error line) nothing changes.
  LoadResult SetLanguage(EAppLanguage language);
  EAppLanguage CurrentLanguage() const { return _language; }
  // The stored choice: Chinese unless English is stored.
  static EAppLanguage StoredLanguage();
  static std::string_view TextPathFor(EAppLanguage language);
  LoadResult Load(std::string_view textPath = LocalizeConst::TextConfigPath_Runtime,
                  std::string_view spritePath = LocalizeConst::SpriteConfigPath_Runtime);
  const LoadResult& Status() const { return _status; }

  const std::string& GetTextContent(int32_t id) const;
  // The picture resource name, or the empty text when there is none.
  const std::string& GetSpriteContent(int32_t id) const;

  bool HasText(int32_t id) const { return _textConfig.count(id) != 0; }
  const Table& Texts() const { return _textConfig; }
  const Table& Sprites() const { return _spriteConfig; }

  // One id table from its resource (without ".json"). On failure `out` is
  // untouched and the one error line has been written.
  static LoadResult LoadTable(std::string_view resPath, Table& out);
  // The same from the table's text (tests and fuzzing); `resPath` names it.
  static LoadResult ParseTable(std::string_view text, std::string_view resPath, Table& out);

 private:
  Table _textConfig;
  EAppLanguage _language = EAppLanguage::Chinese;
  Table _spriteConfig;
  LoadResult _status = LoadResult::Fail("LocalizeManager is not initialized");
};

}  // namespace tenfold
