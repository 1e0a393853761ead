#pragma once
// The language a first launch takes from the system (LanguageChoice): on a
// Linux desktop the environment in gettext's order (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), elsewhere, and when the environment names none, what
// SDL reports (in the browser: navigator.languages).
#include <string>
#include <vector>

#include "foundation/Main.h"

namespace tenfold::SystemLanguage {

std::vector<std::string> Locales();
EAppLanguage Choose();

}  // namespace tenfold::SystemLanguage
