#include "app/SystemLanguage.h"

#include <cstdlib>
#include <optional>

#include "progress/config/LanguageChoice.h"
#include "sdl/SdlLocales.h"

namespace tenfold::SystemLanguage {

namespace {
[[maybe_unused]] std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}
}  // namespace

std::vector<std::string> Locales() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  // SDL 2 reads LANG before LANGUAGE and never LC_ALL: a player's
  // LANGUAGE=zh_CN on an English LANG would be missed.
  std::vector<std::string> fromEnv =
      LanguageChoice::LocalesOf({Env("LANGUAGE"), Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG")});
  if (!fromEnv.empty()) return fromEnv;
#endif
  return SdlLocales::Preferred();
}

EAppLanguage Choose() {
  return LanguageChoice::FromLocales(Locales());
}

}  // namespace tenfold::SystemLanguage
