/*
 * Measures UTF-8 labels for layout, in design units. A Text's preferred width is that of its
 * widest explicit line, and its preferred height is a line count times the line height; both ask
 * the measurer held by the current SceneServices. The base LineCount estimates wrapping from
 * widths alone, and the estimating measurer gets those widths by decoding code points and adding
 * up em fractions.
 */
#include "engine/scene/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/TextMeasurer.h"

namespace tenfold {

namespace {
// Code points of a UTF-8 string; malformed bytes count as one character each.
template <class F>
void ForEachCodePoint(std::string_view s, F&& f) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut short by the end of the string is taken as one byte, so the loop over
    // continuation bytes cannot read past the end.
    if (i + len > s.size()) len = 1;
    char32_t cp = len == 1 ? c : static_cast<char32_t>(c & (0x7F >> len));
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    f(cp);
    i += len;
  }
}
}  // namespace

float EstimatingTextMeasurer::MeasureWidth(std::string_view utf8, int fontSize) const {
  float em = 0.f;
  ForEachCodePoint(utf8, [&em](char32_t cp) { em += cp >= 0x2E80 ? 1.f : 0.55f; });
  return em * static_cast<float>(fontSize);
}

int ITextMeasurer::LineCount(std::string_view utf8, int fontSize, float width) const {
  // Greedy estimate: each explicit line's width over the width, rounded up.
  int lines = 0;
  while (true) {
    const size_t nl = utf8.find('\n');
    const float w = MeasureWidth(utf8.substr(0, nl), fontSize);
    lines += width > 0.f ? std::max(1, static_cast<int>(std::ceil(w / width))) : 1;
    if (nl == std::string_view::npos) break;
    utf8 = utf8.substr(nl + 1);
  }
  return lines;
}

const ITextMeasurer& TextMeasurer::Get() {
  return SceneServices::Current().Measurer();
}

void TextMeasurer::Set(const ITextMeasurer* measurer) {
  SceneServices::Current().SetMeasurer(measurer);
}

float Text::PreferredWidth() const {
  // The widest of the explicit lines.
  float widest = 0.f;
  std::string_view rest = text;
  while (true) {
    const size_t nl = rest.find('\n');
    widest = std::max(widest, TextMeasurer::Get().MeasureWidth(rest.substr(0, nl), fontSize));
    if (nl == std::string_view::npos) break;
    rest = rest.substr(nl + 1);
  }
  return widest;
}

float Text::PreferredHeight() const {
  const ITextMeasurer& m = TextMeasurer::Get();
  int lines = 1;
  for (char c : text) lines += c == '\n';
  if (wrap) {
    const float width = GetNode().Size().x;
    // While the rect has no width yet, the count of explicit lines stands.
    if (width > 0.f) lines = m.LineCount(text, fontSize, width);
  }
  return static_cast<float>(lines) * m.LineHeight(fontSize);
}

}  // namespace tenfold
