#pragma once
// Line breaking for mixed Chinese and Latin text, done by us because SDL_ttf
// breaks only at spaces and Chinese has none.
//
// Rules: explicit '\n' always breaks; a line may break between any two
// Chinese characters, and at spaces (which are dropped at the break); it never
// starts with closing punctuation (，。！？、）」 …) nor ends with opening
// punctuation (（「《 …): such a character moves to the other line with its
// neighbour. Where a clause ends (，。！？ …) one or two characters before the
// break, the line breaks there instead (when it keeps three quarters of its
// length), so no word is split just after a comma. A single character wider than the line still gets a line
// of its own, so layout always progresses.
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

class FontCache;

// maxWidth <= 0: only explicit line breaks.
std::vector<std::string> BreakLines(FontCache& fonts, std::string_view utf8, int pixelSize, int maxWidth);

// Exposed for tests: whether a line may break between characters a and b.
bool CanBreakBetween(char32_t a, char32_t b);

}  // namespace tenfold
