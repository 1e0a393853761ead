/*
 * Passes text to SDL's clipboard, logging SDL's reason on failure.
 */
#include "sdl/SdlClipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace tenfold::SdlClipboard {

bool SetText(const std::string& text) {
  // Text after an embedded NUL is not copied.
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  Log::Error(std::string("SdlClipboard: cannot copy to the clipboard: ") + SDL_GetError());
  return false;
}

}  // namespace tenfold::SdlClipboard
