/*
 * Turns locale names into one of two app languages: LocalesOf flattens the environment's values
 * into one list in priority order, and FromLocales lets the first entry that names a language
 * decide.
 */
#include "progress/config/LanguageChoice.h"

#include <algorithm>
#include <cctype>

namespace tenfold::LanguageChoice {

namespace {

// The language part of a locale ("zh" of "zh-Hans_CN.UTF-8"), lower case.
std::string LanguageOf(std::string_view locale) {
  // With no separator in the text, end is npos and substr keeps all of it, so "de" stays "de".
  const std::size_t end = locale.find_first_of("-_.@");
  std::string language(locale.substr(0, end));
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return language;
}

bool NamesALanguage(std::string_view locale) {
  const std::string language = LanguageOf(locale);
  return !language.empty() && language != "c" && language != "posix";
}

void Append(std::vector<std::string>& out, std::string_view list) {
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t colon = list.find(':', start);
    // An empty item is dropped by the check below, so "de::zh" appends just "de" and "zh".
    const std::string_view item = list.substr(start, colon == std::string_view::npos ? colon : colon - start);
    if (NamesALanguage(item)) out.emplace_back(item);
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
}

}  // namespace

EAppLanguage FromLocales(const std::vector<std::string>& locales) {
  for (const std::string& locale : locales) {
    if (!NamesALanguage(locale)) continue;
    // The first real language ends the search: {"C", "de", "zh_CN"} gives English, because "de" is
    // reached before "zh_CN".
    return LanguageOf(locale) == "zh" ? EAppLanguage::Chinese : EAppLanguage::English;
  }
  return EAppLanguage::English;
}

std::vector<std::string> LocalesOf(const Environment& env) {
  std::vector<std::string> out;
  for (const std::optional<std::string>* value : {&env.language, &env.lcAll, &env.lcMessages, &env.lang})
    if (*value) Append(out, **value);
  return out;
}

}  // namespace tenfold::LanguageChoice
