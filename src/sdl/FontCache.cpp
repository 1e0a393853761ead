/*
 * Opens the typeface and answers the questions layout and drawing ask of it: a sized handle, line
 * metrics, text widths, and how much of a text fits. One of the Open methods must succeed first;
 * until then handles are null and sizes are zero. Sized does the size switching for both faces,
 * while GetFor picks the face for a text and opens the whole one on first need. Metrics and widths
 * are kept in maps keyed by the clamped size, which Open empties because they belong to the face
 * it replaces.
 */
#include "sdl/FontCache.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "sdl/Utf8.h"

namespace tenfold {

#ifndef __EMSCRIPTEN__
namespace {
// Where `cmake --install` puts the subset, under the assets.
constexpr const char* kInstalledSubset = "Fonts/tenfold.otf";
}  // namespace
#endif

FontCache::FontCache() {
  _ttfStarted = TTF_Init() == 0;
  if (!_ttfStarted) Log::Error(std::string("FontCache: TTF_Init failed: ") + TTF_GetError());
}

// The fonts are released by hand because members are destroyed only after this body, and closing a
// font after TTF_Quit is too late.
FontCache::~FontCache() {
  _main.font.reset();
  _whole.font.reset();
  if (_ttfStarted) TTF_Quit();
}

std::vector<FontFace> FontCache::Candidates() {
  std::vector<FontFace> faces;
#ifdef __EMSCRIPTEN__
  // The browser page preloads the subset (scripts/web); it has no other.
  faces.push_back({"/fonts/tenfold-web.otf", 0, "Noto Sans CJK SC (subset)", true});
#else
  // Installed beside the assets (cmake --install), or where this build made it.
  if (!Resources::Root().empty())
    faces.push_back({Resources::Root() / kInstalledSubset, 0, "Noto Sans CJK SC (subset)", true});
#ifdef TENFOLD_BUILD_FONT
  faces.push_back({TENFOLD_BUILD_FONT, 0, "Noto Sans CJK SC (subset)", true});
#endif
#endif
  // These entries carry no subset flag, so Open also collects them as the faces Whole may fall
  // back on.
  faces.push_back({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2, "Noto Sans CJK SC"});
  faces.push_back({"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0, "WenQuanYi Micro Hei"});
  faces.push_back({"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0, "WenQuanYi Zen Hei"});
  return faces;
}

bool FontCache::OpenFirst(const std::vector<FontFace>& candidates, std::string& error) {
  std::string tried;
  for (const auto& face : candidates) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(face.file, ec)) {
      // A subset that does not exist goes unmentioned in the message; one that exists but fails to
      // open is listed with its reason, and the search goes on.
      if (!face.subset) tried += " " + face.file.string();
      continue;
    }
    if (Open(face, error)) return true;
    tried += " " + face.file.string() + " (" + error + ")";
  }
  error = "no Chinese font found (looked for:" + tried +
          "); install the Debian package fonts-noto-cjk (apt-get install fonts-noto-cjk)";
  return false;
}

// Nothing is changed until the new font is open, so a failed call leaves the earlier face and its
// caches in use. The 32 stored in the handle is the size the font was opened at, which lets Sized
// skip a switch when 32 is asked for first.
bool FontCache::Open(const FontFace& face, std::string& error) {
  if (!_ttfStarted) {
    error = "SDL_ttf is not running";
    return false;
  }
  FontPtr font(TTF_OpenFontIndex(face.file.string().c_str(), 32, face.index));
  if (!font) {
    error = "cannot open font " + face.file.string() + " face " + std::to_string(face.index) + ": " +
            TTF_GetError();
    return false;
  }
  _main = {face, std::move(font), 32};
  _whole = {};
  _wholeTried = false;
  _wholeCandidates.clear();
  if (face.subset)
    for (const FontFace& c : Candidates())
      if (!c.subset) _wholeCandidates.push_back(c);
  _metrics.clear();
  _widths.clear();
  return true;
}

// The size is clamped before it is compared, so asking for 600 after 512 switches nothing. The new
// size is recorded only after SDL_ttf accepts it; a failed switch is therefore tried again on the
// next call.
TTF_Font* FontCache::Sized(Handle& h, int pixelSize) {
  if (!h.font) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 512);
  if (pixelSize == h.size) return h.font.get();
  if (TTF_SetFontSize(h.font.get(), pixelSize) != 0) {
    Log::Error("FontCache: cannot size " + h.face.file.string() + " to " + std::to_string(pixelSize) +
               " px: " + TTF_GetError());
    return nullptr;
  }
  h.size = pixelSize;
  ++_switches;
  return h.font.get();
}

TTF_Font* FontCache::Get(int pixelSize) {
  return Sized(_main, pixelSize);
}

FontCache::Handle* FontCache::Whole() {
  if (_whole.font) return &_whole;
  if (_wholeTried) return nullptr;
  // Set before the search so that a fruitless one is not repeated for each later text; Open resets
  // it.
  _wholeTried = true;
  for (const FontFace& face : _wholeCandidates) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(face.file, ec)) continue;
    FontPtr font(TTF_OpenFontIndex(face.file.string().c_str(), 32, face.index));
    if (!font) continue;
    _whole = {face, std::move(font), 32};
    return &_whole;
  }
  return nullptr;
}

// A single missing character is enough to send the whole text to the other face, so one text never
// mixes the two. Line breaks and tabs are skipped because they need no glyph and would otherwise
// force that switch.
bool FontCache::SubsetLacks(std::string_view utf8) {
  if (!_main.face.subset || !_main.font) return false;
  for (const auto& ch : DecodeUtf8(utf8)) {
    if (ch.code == U'\n' || ch.code == U'\r' || ch.code == U'\t') continue;
    if (!TTF_GlyphIsProvided32(_main.font.get(), ch.code)) return true;
  }
  return false;
}

TTF_Font* FontCache::GetFor(std::string_view utf8, int pixelSize) {
  if (SubsetLacks(utf8))
    if (Handle* whole = Whole()) return Sized(*whole, pixelSize);
  return Get(pixelSize);
}

// Metrics come from the main face even for a text drawn with the whole one. The returned pointer
// stays good while further sizes are added, since unordered_map does not move its elements, but
// not past the next Open.
const FontCache::Metrics* FontCache::MetricsAt(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  if (auto it = _metrics.find(pixelSize); it != _metrics.end()) return &it->second;
  TTF_Font* f = Get(pixelSize);
  if (!f) return nullptr;
  const Metrics m{TTF_FontAscent(f), TTF_FontDescent(f), TTF_FontHeight(f), TTF_FontLineSkip(f)};
  return &_metrics.emplace(pixelSize, m).first->second;
}

std::u32string FontCache::MissingGlyphs(std::string_view utf8) {
  std::u32string missing;
  TTF_Font* font = _main.font.get();
  TTF_Font* whole = nullptr;
  for (const auto& ch : DecodeUtf8(utf8)) {
    if (ch.code == U'\n' || ch.code == U'\r' || ch.code == U'\t') continue;
    // U+FFFD, the replacement character, counts as missing even where a face has a glyph for it,
    // so Covers rejects a text that contains it.
    bool provided = font && ch.code != 0xFFFD && TTF_GlyphIsProvided32(font, ch.code);
    if (!provided && ch.code != 0xFFFD && _main.face.subset) {
      if (!whole)
        if (Handle* h = Whole()) whole = h->font.get();
      provided = whole && TTF_GlyphIsProvided32(whole, ch.code);
    }
    if (!provided && missing.find(ch.code) == std::u32string::npos) missing.push_back(ch.code);
  }
  return missing;
}

bool FontCache::Covers(std::string_view utf8) {
  return IsOpen() && MissingGlyphs(utf8).empty();
}

TextExtent FontCache::Measure(std::string_view utf8, int pixelSize) {
  TextExtent e;
  const Metrics* m = MetricsAt(pixelSize);
  if (!m) return e;
  e.height = m->height;
  if (utf8.empty()) return e;
  // Layout measures the same labels every time a text changes; a hit costs
  // a lookup instead of a size switch and a glyph walk.
  _widthKey.clear();
  // The size is all digits, so the first # ends it and no two pairs of size and text share a key:
  // "Play" at 24 becomes "24#Play".
  _widthKey += std::to_string(std::clamp(pixelSize, 1, 512));
  _widthKey += '#';
  _widthKey += utf8;
  if (auto it = _widths.find(_widthKey); it != _widths.end()) {
    e.width = it->second;
    return e;
  }
  TTF_Font* font = GetFor(utf8, pixelSize);
  if (!font) return e;
  // The text is read from the tail of the key because a string_view need not end in a null byte,
  // which SDL_ttf requires. In "24#Play", 7 bytes less 4 gives offset 3.
  TTF_SizeUTF8(font, _widthKey.c_str() + (_widthKey.size() - utf8.size()), &e.width, nullptr);
  if (_widths.size() > 8192) _widths.clear();
  _widths.emplace(_widthKey, e.width);
  return e;
}

int FontCache::Ascent(int pixelSize) {
  const Metrics* m = MetricsAt(pixelSize);
  return m ? m->ascent : 0;
}

int FontCache::Descent(int pixelSize) {
  const Metrics* m = MetricsAt(pixelSize);
  return m ? m->descent : 0;
}

int FontCache::LineHeight(int pixelSize) {
  const Metrics* m = MetricsAt(pixelSize);
  return m ? m->height : 0;
}

int FontCache::LineSkip(int pixelSize) {
  const Metrics* m = MetricsAt(pixelSize);
  return m ? m->lineSkip : 0;
}

size_t FontCache::FitBytes(std::string_view utf8, int pixelSize, int maxWidth, int* width) {
  if (width) *width = 0;
  TTF_Font* font = GetFor(utf8, pixelSize);
  if (!font || utf8.empty()) return 0;
  const std::string s(utf8);
  int extent = 0, count = 0;
  if (TTF_MeasureUTF8(font, s.c_str(), std::max(maxWidth, 0), &extent, &count) != 0) return 0;
  if (width) *width = extent;
  // count is in characters; turn it into bytes.
  const auto chars = DecodeUtf8(utf8);
  if (count <= 0) return 0;
  if (static_cast<size_t>(count) >= chars.size()) return utf8.size();
  // The first character that does not fit starts where the fitting ones end. With two 3-byte
  // characters and an "a", a count of 2 gives offset 6 of 7 bytes.
  return chars[count].offset;
}

}  // namespace tenfold
