#pragma once
// The system clipboard (SDL's): the game's share text lands here on a desktop.
#include <string>

namespace tenfold::SdlClipboard {

// False (with an error line) when the video system has no clipboard.
bool SetText(const std::string& text);

}  // namespace tenfold::SdlClipboard
