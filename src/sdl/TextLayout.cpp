#include "sdl/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "sdl/FontCache.h"
#include "sdl/LineBreaker.h"

namespace tenfold {
namespace {

bool ParseHexColor(std::string_view hex, Rgba& out) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return false;
  unsigned v = 0;
  auto [p, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
  if (ec != std::errc() || p != hex.data() + hex.size()) return false;
  if (hex.size() == 6) v = (v << 8) | 0xFF;
  out = Rgba::FromBytes((v >> 24) & 0xFF, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  return true;
}

struct Style {
  int size;
  Rgba color;
};

// Applies the tag at the start of `s` (which begins with '<'). Returns its
// length, or 0 when it is not a tag we know.
size_t ApplyTag(std::string_view s, std::vector<Style>& stack, int baseSize, Rgba baseColor) {
  const size_t close = s.find('>');
  if (close == std::string_view::npos) return 0;
  std::string_view tag = s.substr(1, close - 1);
  while (!tag.empty() && tag.back() == ' ') tag.remove_suffix(1);
  auto value = [&](std::string_view name) -> std::string_view {
    std::string_view v = tag.substr(name.size());
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    if (!v.empty() && (v.front() == '"' || v.front() == '\''))
      v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
    return v;
  };
  if (tag.starts_with("color=")) {
    Rgba c;
    if (!ParseHexColor(value("color="), c)) return 0;
    stack.push_back({stack.back().size, c});
    return close + 1;
  }
  if (tag.starts_with("size=")) {
    const std::string_view v = value("size=");
    int n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || p != v.data() + v.size() || n <= 0) return 0;
    stack.push_back({n, stack.back().color});
    return close + 1;
  }
  if (tag == "/color" || tag == "/size") {
    if (stack.size() > 1)
      stack.pop_back();
    else
      stack.back() = {baseSize, baseColor};
    return close + 1;
  }
  if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") return close + 1;
  return 0;
}

struct Line {
  std::vector<TextSpan> spans;
};

std::vector<Line> SplitLines(const std::vector<TextSpan>& spans) {
  std::vector<Line> lines(1);
  for (const auto& sp : spans) {
    std::string_view rest = sp.text;
    while (true) {
      const size_t nl = rest.find('\n');
      std::string_view piece = rest.substr(0, nl);
      if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
      if (!piece.empty()) lines.back().spans.push_back({std::string(piece), sp.fontSize, sp.color});
      if (nl == std::string_view::npos) break;
      lines.emplace_back();
      rest = rest.substr(nl + 1);
    }
  }
  return lines;
}

// The pixel size a design size is drawn at: never below one pixel.
int PixelSize(int designSize, float pixelScale) {
  return std::max(1, static_cast<int>(std::lround(designSize * pixelScale)));
}

// Lines of one style wrap at `maxWidth` pixels; lines that mix styles stay as they are.
std::vector<Line> WrapLines(FontCache& fonts, std::vector<Line> lines, int maxWidth, float pixelScale) {
  std::vector<Line> wrapped;
  for (auto& line : lines) {
    if (line.spans.size() != 1) {
      wrapped.push_back(std::move(line));
      continue;
    }
    const TextSpan& sp = line.spans[0];
    for (auto& piece : BreakLines(fonts, sp.text, PixelSize(sp.fontSize, pixelScale), maxWidth))
      wrapped.push_back(Line{{TextSpan{std::move(piece), sp.fontSize, sp.color}}});
  }
  return wrapped;
}

// A line in pixels: width, height (line skip) and ascent.
struct Measured {
  float width = 0, height = 0, ascent = 0;
};

// Every line measured; an empty line is one line skip of the base size high.
std::vector<Measured> MeasureLines(FontCache& fonts, const std::vector<Line>& lines, int baseSize,
                                   float pixelScale) {
  std::vector<Measured> m(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    for (const auto& sp : lines[i].spans) {
      const int ps = PixelSize(sp.fontSize, pixelScale);
      m[i].width += static_cast<float>(fonts.Measure(sp.text, ps).width);
      m[i].height = std::max(m[i].height, static_cast<float>(fonts.LineSkip(ps)));
      m[i].ascent = std::max(m[i].ascent, static_cast<float>(fonts.Ascent(ps)));
    }
    if (lines[i].spans.empty())
      m[i].height = static_cast<float>(fonts.LineSkip(PixelSize(baseSize, pixelScale)));
  }
  return m;
}

// The line's runs, one per span, left to right from pixel `x`: `y` is the
// line's top in pixels from the rect's top, and every span's baseline lies
// `ascent` below it.
void PlaceLine(FontCache& fonts, const Line& line, float ascent, float x, float y, const TextLayoutParams& p,
               std::vector<TextRun>& runs) {
  const float s = p.pixelScale;
  for (const auto& sp : line.spans) {
    const int ps = PixelSize(sp.fontSize, s);
    const TextExtent e = fonts.Measure(sp.text, ps);
    const float top = y + (ascent - static_cast<float>(fonts.Ascent(ps)));
    TextRun r;
    r.text = sp.text;
    r.pixelSize = ps;
    r.color = sp.color;
    // Pixel offsets from the rect's top-left, back to local units (y up).
    r.local = {p.rect.x + x / s, p.rect.yMax() - (top + e.height) / s, e.width / s, e.height / s};
    runs.push_back(std::move(r));
    x += static_cast<float>(e.width);
  }
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, int fontSize, Rgba color) {
  std::vector<TextSpan> spans;
  if (text.find('<') == std::string_view::npos) {
    spans.push_back({std::string(text), fontSize, color});
    return spans;
  }
  std::vector<Style> stack{{fontSize, color}};
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    const Style& st = stack.back();
    // Tags that change nothing (<b>, a repeated colour) do not split a span.
    if (!spans.empty() && spans.back().fontSize == st.size && spans.back().color == st.color)
      spans.back().text += current;
    else
      spans.push_back({std::move(current), st.size, st.color});
    current.clear();
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      std::vector<Style> trial = stack;
      if (const size_t len = ApplyTag(text.substr(i), trial, fontSize, color)) {
        flush();
        stack = std::move(trial);
        i += len;
        continue;
      }
    }
    current += text[i++];
  }
  flush();
  if (spans.empty()) spans.push_back({"", fontSize, color});
  return spans;
}

std::string StripRichText(std::string_view text) {
  if (text.find('<') == std::string_view::npos) return std::string(text);
  std::string out;
  for (const auto& s : ParseRichText(text, 1, Rgba::White())) out += s.text;
  return out;
}

std::vector<TextRun> LayoutText(FontCache& fonts, const TextLayoutParams& p) {
  std::vector<TextRun> runs;
  if (p.text.empty() || p.pixelScale <= 0.f) return runs;
  const float s = p.pixelScale;

  std::vector<Line> lines = SplitLines(ParseRichText(p.text, p.fontSize, p.color));
  if (p.wrap && p.rect.w > 0)
    lines = WrapLines(fonts, std::move(lines), static_cast<int>(std::floor(p.rect.w * s + 0.5f)), s);
  const std::vector<Measured> m = MeasureLines(fonts, lines, p.fontSize, s);
  float blockHeight = 0;
  for (const Measured& line : m) blockHeight += line.height;

  const int a = static_cast<int>(p.alignment);
  const int column = a % 3;  // 0 left, 1 centre, 2 right
  const int row = a / 3;     // 0 upper, 1 middle, 2 lower
  const float boxW = p.rect.w * s, boxH = p.rect.h * s;
  float y = row == 0 ? 0.f : row == 1 ? (boxH - blockHeight) * 0.5f : boxH - blockHeight;
  y = std::round(y);  // whole pixels keep glyphs crisp
  for (size_t i = 0; i < lines.size(); ++i) {
    float x = column == 0 ? 0.f : column == 1 ? (boxW - m[i].width) * 0.5f : boxW - m[i].width;
    PlaceLine(fonts, lines[i], m[i].ascent, std::round(x), y, p, runs);
    y += m[i].height;
  }
  return runs;
}

}  // namespace tenfold
