/*
 * Opens one typeface through SDL_ttf and answers questions about text set in it: which glyphs are
 * missing, how large a line is, how much of it fits a width. A face is accepted once it opens at
 * 32 pixels; the queries then go through Get, which opens further sizes on demand and keeps them
 * until another face is opened or the cache is destroyed. Without an open face the metric queries
 * return zero.
 */
#include "engine/sdl/FontCache.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/sdl/Utf8.h"

namespace tenfold {

FontCache::FontCache() {
  _ttfStarted = TTF_Init() == 0;
  if (!_ttfStarted) Log::Error(std::string("FontCache: TTF_Init failed: ") + TTF_GetError());
}

FontCache::~FontCache() {
  // Fonts have to be closed while SDL_ttf is still running; left to the member's own destructor,
  // they would be closed after TTF_Quit.
  _sizes.clear();
  if (_ttfStarted) TTF_Quit();
}

std::vector<FontFace> FontCache::Candidates() {
  return {
#ifdef __EMSCRIPTEN__
      // The browser page preloads a subset of Noto Sans CJK SC with just the
      // characters the game can show (scripts/web).
      {"/fonts/tenfold-web.otf", 0, "Noto Sans CJK SC (subset)"},
#endif
      {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2, "Noto Sans CJK SC"},
      {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0, "WenQuanYi Micro Hei"},
      {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0, "WenQuanYi Zen Hei"},
  };
}

bool FontCache::OpenFirst(const std::vector<FontFace>& candidates, std::string& error) {
  std::string tried;
  for (const auto& face : candidates) {
    // With an error code, a path that cannot be examined counts as not found instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(face.file, ec)) {
      tried += " " + face.file.string();
      continue;
    }
    if (Open(face, error)) return true;
    tried += " " + face.file.string() + " (" + error + ")";
  }
  error = "no Chinese font found (looked for:" + tried +
          "); install the Debian package fonts-noto-cjk (apt-get install fonts-noto-cjk)";
  return false;
}

bool FontCache::Open(const FontFace& face, std::string& error) {
  if (!_ttfStarted) {
    error = "SDL_ttf is not running";
    return false;
  }
  // The new face is tried before the old sizes are dropped, so a failed call leaves the current
  // face usable.
  FontPtr probe(TTF_OpenFontIndex(face.file.string().c_str(), 32, face.index));
  if (!probe) {
    error = "cannot open font " + face.file.string() + " face " + std::to_string(face.index) + ": " +
            TTF_GetError();
    return false;
  }
  _sizes.clear();
  _sizes.emplace(32, std::move(probe));
  _face = face;
  _open = true;
  return true;
}

TTF_Font* FontCache::Get(int pixelSize) {
  if (!_open) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto it = _sizes.find(pixelSize);
  if (it != _sizes.end()) return it->second.get();
  FontPtr font(TTF_OpenFontIndex(_face.file.string().c_str(), pixelSize, _face.index));
  if (!font) {
    Log::Error("FontCache: cannot open " + _face.file.string() + " at " + std::to_string(pixelSize) +
               " px: " + TTF_GetError());
    return nullptr;
  }
  return _sizes.emplace(pixelSize, std::move(font)).first->second.get();
}

std::u32string FontCache::MissingGlyphs(std::string_view utf8) {
  std::u32string missing;
  TTF_Font* font = Get(32);
  for (const auto& ch : DecodeUtf8(utf8)) {
    if (ch.code == U'\n' || ch.code == U'\r' || ch.code == U'\t') continue;
    // U+FFFD, the replacement character, is reported as missing even if the face has a glyph for
    // it. Without an open font, each character checked here is missing.
    const bool provided = font && ch.code != 0xFFFD && TTF_GlyphIsProvided32(font, ch.code);
    if (!provided && missing.find(ch.code) == std::u32string::npos) missing.push_back(ch.code);
  }
  return missing;
}

bool FontCache::Covers(std::string_view utf8) {
  return _open && MissingGlyphs(utf8).empty();
}

TextExtent FontCache::Measure(std::string_view utf8, int pixelSize) {
  TextExtent e;
  TTF_Font* font = Get(pixelSize);
  if (!font) return e;
  // Set before the test for empty text, so an empty line still has its height, with a width of 0.
  e.height = TTF_FontHeight(font);
  if (utf8.empty()) return e;
  // SDL_ttf needs a terminating zero, which a string_view does not promise.
  const std::string s(utf8);
  TTF_SizeUTF8(font, s.c_str(), &e.width, nullptr);
  return e;
}

int FontCache::Ascent(int pixelSize) {
  TTF_Font* f = Get(pixelSize);
  return f ? TTF_FontAscent(f) : 0;
}

int FontCache::Descent(int pixelSize) {
  TTF_Font* f = Get(pixelSize);
  return f ? TTF_FontDescent(f) : 0;
}

int FontCache::LineHeight(int pixelSize) {
  TTF_Font* f = Get(pixelSize);
  return f ? TTF_FontHeight(f) : 0;
}

int FontCache::LineSkip(int pixelSize) {
  TTF_Font* f = Get(pixelSize);
  return f ? TTF_FontLineSkip(f) : 0;
}

size_t FontCache::FitBytes(std::string_view utf8, int pixelSize, int maxWidth, int* width) {
  if (width) *width = 0;
  TTF_Font* font = Get(pixelSize);
  if (!font || utf8.empty()) return 0;
  const std::string s(utf8);
  int extent = 0, count = 0;
  if (TTF_MeasureUTF8(font, s.c_str(), std::max(maxWidth, 0), &extent, &count) != 0) return 0;
  if (width) *width = extent;
  // count is in characters; turn it into bytes.
  const auto chars = DecodeUtf8(utf8);
  if (count <= 0) return 0;
  if (static_cast<size_t>(count) >= chars.size()) return utf8.size();
  // The offset of the first character that does not fit is the byte length of those that do: if
  // two of three 3-byte characters fit, chars[2].offset is 6.
  return chars[count].offset;
}

}  // namespace tenfold
