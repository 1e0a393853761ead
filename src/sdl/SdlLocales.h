#pragma once
// The system's preferred languages as SDL knows them (SDL_GetPreferredLocales:
// the browser's navigator.languages in the page, the user's settings on
// Windows and macOS), most preferred first, each "language" or
// "language_COUNTRY" ("zh_CN", "en"). Empty when the platform tells none.
#include <string>
#include <vector>

namespace tenfold::SdlLocales {

std::vector<std::string> Preferred();

}  // namespace tenfold::SdlLocales
