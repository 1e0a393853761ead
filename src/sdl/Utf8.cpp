/*
 * Walks the text once: the lead byte gives the sequence length and the top bits, and each
 * continuation byte adds six more.
 */
#include "sdl/Utf8.h"

namespace tenfold {

std::vector<Utf8Char> DecodeUtf8(std::string_view s) {
  std::vector<Utf8Char> out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    size_t len = 1;
    char32_t cp = 0xFFFD;
    if (b0 < 0x80) {
      cp = b0;
    } else if ((b0 >> 5) == 0x6) {
      len = 2;
      cp = b0 & 0x1F;
    } else if ((b0 >> 4) == 0xE) {
      len = 3;
      cp = b0 & 0x0F;
    } else if ((b0 >> 3) == 0x1E) {
      len = 4;
      cp = b0 & 0x07;
    } else {
      len = 0;  // stray continuation or invalid lead byte
    }
    // Checked before the loop reads on, so a sequence cut off by the end of the text is never read
    // past it.
    bool ok = len > 0 && i + len <= s.size();
    for (size_t k = 1; ok && k < len; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b >> 6) != 0x2)
        ok = false;
      else
        cp = (cp << 6) | (b & 0x3F);
    }
    // Only one byte is skipped: E2 82 41 gives U+FFFD twice, then "A".
    if (!ok) {
      out.push_back({0xFFFD, i, 1});
      ++i;
      continue;
    }
    out.push_back({cp, i, len});
    i += len;
  }
  return out;
}

}  // namespace tenfold
