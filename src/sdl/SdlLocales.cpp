/*
 * Copies SDL's locale array into strings, keeping its order, and frees the array.
 */
#include "sdl/SdlLocales.h"

#include <SDL.h>

namespace tenfold::SdlLocales {

std::vector<std::string> Preferred() {
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  // An entry with a null language ends the array.
  for (const SDL_Locale* l = locales; l->language; ++l)
    out.push_back(l->country ? std::string(l->language) + "_" + l->country : std::string(l->language));
  SDL_free(locales);
  return out;
}

}  // namespace tenfold::SdlLocales
