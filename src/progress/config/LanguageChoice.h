#pragma once
// The language of a first launch, from the system's preferred languages:
// Chinese when a Chinese locale comes first, English otherwise (also when
// the system names none). Locales are written as the platforms give them:
// "zh_CN", "zh-Hant-TW", "en_US.UTF-8", "de".
//
// On Linux the preferred languages are the environment's, in the order
// gettext reads them: LANGUAGE (a colon-separated list), then LC_ALL,
// LC_MESSAGES and LANG; the "C" and "POSIX" locales name no language and
// are passed over.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Main.h"

namespace tenfold::LanguageChoice {

EAppLanguage FromLocales(const std::vector<std::string>& locales);

struct Environment {
  std::optional<std::string> language;    // LANGUAGE
  std::optional<std::string> lcAll;       // LC_ALL
  std::optional<std::string> lcMessages;  // LC_MESSAGES
  std::optional<std::string> lang;        // LANG
};

std::vector<std::string> LocalesOf(const Environment& env);

}  // namespace tenfold::LanguageChoice
