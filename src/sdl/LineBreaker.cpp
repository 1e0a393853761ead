#include "sdl/LineBreaker.h"

#include <algorithm>

#include "sdl/FontCache.h"
#include "sdl/Utf8.h"

namespace tenfold {
namespace {

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF) || (c >= 0x2000 && c <= 0x206F);
}

bool IsClosing(char32_t c) {
  static constexpr std::u32string_view kClosing = U",.;:?!)]}%>、。，．：；？！）」』》〉】〕〗〙…～”’·";
  return kClosing.find(c) != std::u32string_view::npos;
}

// Where a clause ends: a line that ends here splits no word.
bool EndsClause(char32_t c) {
  static constexpr std::u32string_view kClause = U"，。；：！？、,;:!?";
  return kClause.find(c) != std::u32string_view::npos;
}

// How many characters a clause's end may send down to the next line.
constexpr size_t kClauseLookBack = 2;

bool IsOpening(char32_t c) {
  static constexpr std::u32string_view kOpening = U"([{<（「『《〈【〔〖〘“‘";
  return kOpening.find(c) != std::u32string_view::npos;
}

void BreakParagraph(FontCache& fonts, std::string_view para, int px, int maxWidth,
                    std::vector<std::string>& out) {
  while (true) {
    const auto chars = DecodeUtf8(para);
    if (chars.empty()) {
      out.emplace_back();
      return;
    }
    const size_t fit = fonts.FitBytes(para, px, maxWidth);
    if (fit >= para.size()) {
      out.emplace_back(para);
      return;
    }
    // Index of the first character that does not fit (at least one per line).
    size_t first = 0;
    while (first < chars.size() && chars[first].offset < fit) ++first;
    first = std::max<size_t>(first, 1);

    size_t cut = 0;
    for (size_t i = first; i >= 1; --i) {
      if (CanBreakBetween(chars[i - 1].code, chars[i].code)) {
        cut = i;
        break;
      }
    }
    if (cut == 0) cut = first;  // no allowed place (a long word): break where it overflows
    // Chinese may break between any two characters, but not every place is
    // as good: a clause's end a character or two back keeps a word such as
    // 确定 whole on the next line.
    // The line keeps at least three quarters of what fits.
    for (size_t back = 1; back <= kClauseLookBack && back < cut; ++back) {
      const size_t at = cut - back;  // the break would come after chars[at - 1]
      if (at * 4 < cut * 3) break;
      if (EndsClause(chars[at - 1].code) && CanBreakBetween(chars[at - 1].code, chars[at].code)) {
        cut = at;
        break;
      }
    }

    size_t lineEnd = cut;
    while (lineEnd > 0 && IsSpace(chars[lineEnd - 1].code)) --lineEnd;
    size_t next = cut;
    while (next < chars.size() && IsSpace(chars[next].code)) ++next;

    const size_t endByte = lineEnd < chars.size() ? chars[lineEnd].offset : para.size();
    out.emplace_back(para.substr(0, endByte));
    if (next >= chars.size()) return;
    para = para.substr(chars[next].offset);
  }
}

}  // namespace

bool CanBreakBetween(char32_t a, char32_t b) {
  if (IsClosing(b) || IsOpening(a)) return false;
  if (IsSpace(a) || IsSpace(b)) return true;
  return IsWide(a) || IsWide(b);
}

std::vector<std::string> BreakLines(FontCache& fonts, std::string_view utf8, int pixelSize, int maxWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t nl = utf8.find('\n', start);
    std::string_view para =
        utf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    if (maxWidth <= 0)
      lines.emplace_back(para);
    else
      BreakParagraph(fonts, para, pixelSize, maxWidth, lines);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace tenfold
